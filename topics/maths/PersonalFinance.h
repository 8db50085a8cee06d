#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>

// "Personal Finance": six everyday money calculations with the user's own
// figures: wages and salaries, VAT, hire purchase, simple interest, a
// currency conversion and income tax.  Amounts are in pounds.  Each set-up
// puts back the defaults of the sub-topic it opens and only those.  The
// window has no action buttons.
class PersonalFinance : public NumberTopicForm<PersonalFinance> {
    Q_OBJECT
public:
    PersonalFinance();

    // Wages and salaries.
    float AnnualSalary = 0;
    float MonthlyDeductions = 0;
    float BasicHours = 0;
    float HourlyRate = 0;
    float StandardOvertimeHours = 0;
    float StandardOvertimeRate = 0;
    float HigherOvertimeHours = 0;
    float HigherOvertimeRate = 0;
    // VAT; the amount and total are worked out by the drawing.
    float ProductCost = 0;
    float VatRate = 0;
    float VatAmount = 0;
    float TotalCost = 0;
    // Hire purchase.
    float CashPrice = 0;
    float DepositPercent = 0;
    float MonthlyRepayment = 0;
    float RepaymentMonths = 0;
    // Simple interest.
    float Principal = 0;
    float InterestRate = 0;
    float InvestmentYears = 0;
    // Currency conversion: US dollars per pound.
    float SterlingAmount = 0;
    float ExchangeRate = 0;
    // Income tax, all amounts a year but the income; the annual income is
    // worked out by the drawing.
    float MonthlyIncome = 0;
    float PersonalAllowance = 0;
    float LowerTaxRate = 0;
    float LowerTaxBand = 0;
    float HigherTaxRate = 0;
    float AnnualIncome = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawWagesAndSalaries();
    void DrawValueAddedTax();
    void DrawHirePurchase();
    void DrawSimpleInterest();
    void DrawCurrencyConversion();
    void DrawIncomeTax();
};
