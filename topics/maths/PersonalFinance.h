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
    double AnnualSalary = 0;
    double MonthlyDeductions = 0;
    double BasicHours = 0;
    double HourlyRate = 0;
    double StandardOvertimeHours = 0;
    double StandardOvertimeRate = 0;
    double HigherOvertimeHours = 0;
    double HigherOvertimeRate = 0;
    // VAT; the amount and total are worked out by the drawing.
    double ProductCost = 0;
    double VatRate = 0;
    double VatAmount = 0;
    double TotalCost = 0;
    // Hire purchase.
    double CashPrice = 0;
    double DepositPercent = 0;
    double MonthlyRepayment = 0;
    double RepaymentMonths = 0;
    // Simple interest.
    double Principal = 0;
    double InterestRate = 0;
    double InvestmentYears = 0;
    // Currency conversion: US dollars per pound.
    double SterlingAmount = 0;
    double ExchangeRate = 0;
    // Income tax, all amounts a year but the income; the annual income is
    // worked out by the drawing.
    double MonthlyIncome = 0;
    double PersonalAllowance = 0;
    double LowerTaxRate = 0;
    double LowerTaxBand = 0;
    double HigherTaxRate = 0;
    double AnnualIncome = 0;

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
