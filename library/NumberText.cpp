#include "library/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <string>

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string digits;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            digits += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += static_cast<char>(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        digits += '.';
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            digits += static_cast<char>(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
            qsizetype j = i + 1;
            std::string exponent = "e";
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                exponent += static_cast<char>(text[j].unicode());
                ++j;
            }
            bool expDigit = false;
            while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
                if (exponent.size() < 12) // longer exponents overflow either way
                    exponent += static_cast<char>(text[j].unicode());
                expDigit = true;
                ++j;
            }
            if (expDigit)
                digits += exponent;
        }
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    return std::isfinite(value) ? value : (value > 0 ? HUGE_VAL : -HUGE_VAL);
}
