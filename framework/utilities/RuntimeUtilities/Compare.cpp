/*
 * Turns a three-way order, as Order returns it, into the answer for one operator: for 3 against 5
 * the order is -1, so NotEquals, LessThan and LessThanOrEquals hold.
 */
#include "framework/utilities/RuntimeUtilities/Compare.h"

#include <stdexcept>

namespace CorvaneUtility::Runtime {

bool RuntimeUtilities::Compare::Test(int order, CompareOperator compareOperator) {
    switch (compareOperator) {
        case CompareOperator::Equals:
            return order == 0;
        case CompareOperator::NotEquals:
            return order != 0;
        case CompareOperator::LessThan:
            return order < 0;
        case CompareOperator::GreaterThan:
            return order > 0;
        case CompareOperator::LessThanOrEquals:
            return order <= 0;
        case CompareOperator::GreaterThanOrEquals:
            return order >= 0;
    }
    // Reached when a stored number was cast to no listed operator.
    throw std::out_of_range("compareOperator is not a known comparison");
}

}  // namespace CorvaneUtility::Runtime
