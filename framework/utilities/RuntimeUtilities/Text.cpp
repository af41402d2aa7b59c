/*
 * Expands composite format strings: FormatItems walks the text, copies literals, parses each item
 * and asks FormatValue for its text. FormatValue returns strings as they are and sends numbers to
 * Standard for letter formats or to Custom for digit patterns. Outside plain integer output, both
 * work on a decimal digit string with an implied point, so scaling by 100 or 1000 only moves an
 * exponent. Rounding has to come before the sign is chosen, because a negative value that rounds
 * to zero gets no automatic minus. The result is built in one static buffer and copied out.
 */
#include "framework/utilities/RuntimeUtilities/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace CorvaneUtility::Runtime {
namespace {

[[noreturn]] void Invalid() {
    throw std::invalid_argument("Format is invalid.");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits of a magnitude with the point implied: value = 0.d1d2d3... x 10^exponent.
struct Digits {
    std::string digits;  // no leading zeros unless the value is 0 ("" then)
    // 12.5 is held as "125" with exponent 2, and 0.03125 as "3125" with exponent -1.
    int exponent = 0;
};

// Rounds a digit string at `keep` digits, half away from zero; a carry may lengthen it.
void RoundDigits(Digits& d, int keep) {
    // Here the value is below a tenth of the last kept place, so it becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<std::size_t>(keep) >= d.digits.size()) return;
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // 9.96 cut to two digits: "99" turns into "00", the loop runs off the front, a 1 is
        // inserted and the exponent grows from 1 to 2. Without its trailing zeros that is "1" with
        // exponent 2, or 10. With `keep` 0 the index starts at -1, so 0.5 without decimals becomes
        // 1 the same way.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// Forty significant digits of the exact binary value: enough that rounding them again gives the
// correctly rounded result, ties included.
Digits ExactDigits(double magnitude) {
    Digits d;
    if (magnitude == 0) return d;
    char buf[64];
    // 39 digits after the point and one before it make the forty; with a three-digit exponent the
    // text is 46 characters at most.
    std::snprintf(buf, sizeof buf, "%.39e", magnitude);
    std::string_view s(buf);
    auto e = s.find('e');
    d.digits.push_back(s[0]);
    d.digits.append(s.substr(2, e - 2));
    // printf puts one digit before the point and Digits puts none, hence the extra 1: 12.5 prints
    // with e+01 and gets exponent 2.
    d.exponent = std::atoi(buf + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The shortest digits that read back as the same float or double.
template <typename F>
Digits ShortestDigits(F magnitude) {
    Digits d;
    if (magnitude == 0) return d;
    char buf[64];
    // One byte is held back for the terminator that atoi needs, since to_chars writes none.
    auto result = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific);
    *result.ptr = '\0';
    std::string_view s(buf, static_cast<std::size_t>(result.ptr - buf));
    auto e = s.find('e');
    d.digits.push_back(s[0]);
    // A single digit comes without a point, as in "5e+00", and leaves nothing to append.
    if (e > 2) d.digits.append(s.substr(2, e - 2));
    d.exponent = std::atoi(buf + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Digit `i` counted from the point: 1 is the units, 2 the tens; 0 is the first decimal, -1 the next.
char DigitAt(const Digits& d, int position) {
    // With "125" and exponent 2, positions 2, 1 and 0 are indexes 0, 1 and 2. Places outside the
    // string read as zero, which fills both the end of 1200 and the front of 0.05.
    int index = d.exponent - position;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string Grouped(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(integer[static_cast<std::size_t>(i)]);
        // In 1234567 the count of digits still to come is 6 after the 1 and 3 after the 4, which
        // gives 1,234,567.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Fixed notation with exactly `decimals` decimals; the sign is the caller's.
std::string Fixed(Digits d, int decimals, bool group) {
    // Callers that need the sign have rounded already, and a second cut at the same decimals
    // changes nothing.
    RoundDigits(d, d.exponent + decimals);
    std::string integer;
    // Starting no lower than the units place gives 0.25 its leading zero.
    for (int p = std::max(d.exponent, 1); p >= 1; --p) integer.push_back(DigitAt(d, p));
    std::string out = group ? Grouped(integer) : integer;
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, -i));
    }
    return out;
}

std::string ExponentText(int exponent, char letter, int minDigits) {
    // The minimum pads but never cuts: exponent 5 gives E+005 for three digits and E+05 for two.
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(1, letter) + (exponent < 0 ? "-" : "+") + digits;
}

// d.ddd followed by the exponent, `decimals` digits after the point (or as many as there are when
// `trim` is set).
std::string Scientific(Digits d, int decimals, bool trim, char letter, int minExpDigits) {
    // Rounding comes before the exponent is read, since a carry may raise it: 9.99 with one
    // decimal becomes 1.0E+001.
    if (!trim) RoundDigits(d, decimals + 1);
    int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    std::string out(1, d.digits.empty() ? '0' : d.digits[0]);
    int shown = trim ? static_cast<int>(d.digits.size()) - 1 : decimals;
    if (shown > 0) {
        out.push_back('.');
        for (int i = 1; i <= shown; ++i)
            out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                                : '0');
    }
    return out + ExponentText(exponent, letter, minExpDigits);
}

// General notation over digits already rounded to at most `precision` significant digits.
std::string General(const Digits& d, int precision, char letter) {
    if (d.digits.empty()) return "0";
    // 0.0001 has exponent -4 here and stays in fixed notation; 0.00001 has -5 and becomes 1E-05.
    int exponent = d.exponent - 1;
    if (exponent >= precision || exponent < -4) return Scientific(d, 0, true, letter, 2);
    // Just enough decimals for the stored digits: "125" with exponent 2 needs one, while "12" with
    // exponent 5 needs none and is filled up to 12000.
    int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return Fixed(d, decimals, false);
}

bool IsZero(const Digits& d) {
    return d.digits.empty();
}

// The test is on the rounded digits, so -0.001 with two decimals gives 0.00 and not -0.00.
std::string WithSign(bool negative, const Digits& rounded, std::string text) {
    return negative && !IsZero(rounded) ? "-" + text : text;
}

// Standard format: one letter and an optional precision of up to two digits.
bool ParseStandard(const std::string& format, char& letter, int& precision) {
    // Whatever is refused here goes to Custom when it is not empty: F2 is standard, while 0.0 and
    // F100 are patterns.
    if (format.empty() || format.size() > 3) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // -1 marks an absent precision, for which each letter picks its own default; the 0 of F0 stays
    // a real 0.
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (!IsDigit(format[i])) return false;
            precision = precision * 10 + (format[i] - '0');
        }
    }
    letter = c;
    return true;
}

std::string Standard(double value, bool isInteger, int64_t integer, bool isFloat, char letter,
                     int precision) {
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    // Clearing bit 0x20 folds ASCII letters to upper case; `letter` itself still decides the case
    // of hex digits and of the exponent mark.
    const char upper = static_cast<char>(letter & ~0x20);
    switch (upper) {
        case 'D': {
            if (!isInteger) Invalid();
            // `integer` holds a widened int, so negating even the smallest int cannot overflow.
            // The precision counts digits without the sign: -5 as D3 is -005.
            std::string digits = std::to_string(integer < 0 ? -integer : integer);
            while (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(digits.begin(), '0');
            return integer < 0 ? "-" + digits : digits;
        }
        case 'X': {
            if (!isInteger) Invalid();
            char buf[16];
            // The cast gives negative values their 32-bit two's complement form: -1 as X is
            // FFFFFFFF, and eight digits are the most `buf` has to hold.
            std::snprintf(buf, sizeof buf, letter == 'x' ? "%x" : "%X", static_cast<uint32_t>(integer));
            std::string digits = buf;
            while (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(digits.begin(), '0');
            return digits;
        }
        case 'F':
        case 'N': {
            int decimals = precision < 0 ? 2 : precision;
            Digits d = ExactDigits(magnitude);
            // Rounded here as well as in Fixed, because WithSign must see whether any digit is
            // left.
            RoundDigits(d, d.exponent + decimals);
            return WithSign(negative, d, Fixed(d, decimals, upper == 'N'));
        }
        case 'P': {
            int decimals = precision < 0 ? 2 : precision;
            Digits d = ExactDigits(magnitude);
            // Raising the exponent by two multiplies by 100 without binary rounding: 0.125 as P0
            // goes to 12.5 and then to 13 %. Zero keeps exponent 0, since 2 would print it as 00.
            d.exponent += d.digits.empty() ? 0 : 2;
            RoundDigits(d, d.exponent + decimals);
            return WithSign(negative, d, Fixed(d, decimals, true) + " %");
        }
        case 'E': {
            int decimals = precision < 0 ? 6 : precision;
            Digits d = ExactDigits(magnitude);
            RoundDigits(d, decimals + 1);
            return WithSign(negative, d, Scientific(d, decimals, false, letter, 3));
        }
        case 'G':
        case 'R': {
            if (upper == 'R' && isInteger) Invalid();
            const char e = letter == 'g' ? 'e' : 'E';
            // Integers without a positive precision print in full, while 1234 as G2 goes on below
            // and becomes 1.2E+03.
            if (isInteger && precision <= 0) return std::to_string(integer);
            if (precision <= 0 || upper == 'R') {
                // Narrowing back to float lets 0.1f print as 0.1, without the extra digits of its
                // double value. The 7 or 15 given to General only sets where exponent notation
                // starts and cuts no digits.
                Digits d =
                    isFloat ? ShortestDigits(static_cast<float>(magnitude)) : ShortestDigits(magnitude);
                return WithSign(negative, d, General(d, isFloat ? 7 : 15, e));
            }
            Digits d = ExactDigits(magnitude);
            RoundDigits(d, precision);
            return WithSign(negative, d, General(d, precision, e));
        }
        default:
            Invalid();
    }
}

// Custom patterns: 0 and # digit places, the first '.' as the point, ',' between digit places for
// groups or right before the point for thousands, '%', quoted or escaped literals, and up to three
// ';'-separated sections for positive, negative and zero values.
std::string Custom(double value, const std::string& format) {
    std::vector<std::string> sections(1);
    // Quotes and escapes are copied with their marks for the later passes to read, so a ';' inside
    // them does not end a section.
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\' && i + 1 < format.size()) {
            sections.back() += format.substr(i, 2);
            ++i;
        } else if (c == '\'' || c == '"') {
            auto close = format.find(c, i + 1);
            // An unclosed quote runs to the end of the format.
            if (close == std::string::npos) close = format.size() - 1;
            sections.back() += format.substr(i, close - i + 1);
            i = close;
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back().push_back(c);
        }
    }
    if (sections.size() > 3) Invalid();

    const bool negative = value < 0;
    std::string section = sections[0];
    bool signInPattern = false;  // the negative section shows its own sign, if any
    // An empty zero or negative section falls back to the first, where a negative value gets the
    // automatic minus.
    if (value == 0 && sections.size() == 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        signInPattern = true;
    }

    // First pass: the shape of the number.
    int intPlaces = 0, intMin = 0, fracPlaces = 0, fracMin = 0, percents = 0, scale = 0;
    bool seenPoint = false, seenZero = false, grouping = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            auto close = section.find(c, i + 1);
            i = close == std::string::npos ? section.size() : close;
            continue;
        }
        if (c == '0' || c == '#') {
            // A comma means grouping only when digit places stand on both sides, as in #,##0;
            // commas still pending at the point or at the end scale instead.
            if (pendingCommas > 0 && !seenPoint && intPlaces > 0) grouping = true;
            pendingCommas = 0;
            if (seenPoint) {
                ++fracPlaces;
                // Decimals up to the last 0 are kept even when they are zero: 0.0#0# shows at
                // least three.
                if (c == '0') fracMin = fracPlaces;
            } else {
                ++intPlaces;
                // From the first 0 on each integer place is compulsory, so 0## pads to three
                // digits just as 000 does.
                if (c == '0') seenZero = true;
                if (seenZero) ++intMin;
            }
        } else if (c == '.' && !seenPoint) {
            scale += pendingCommas;
            pendingCommas = 0;
            seenPoint = true;
        } else if (c == ',') {
            if (!seenPoint) ++pendingCommas;
        } else if (c == '%') {
            ++percents;
        }
    }
    // Without a point, trailing commas divide as well: 1234567 under 0,, shows 1.
    if (!seenPoint) scale += pendingCommas;

    Digits d = ExactDigits(std::fabs(value));
    // Percent signs and scaling commas only shift the point: 1500 under 0,.0 goes from exponent 4
    // to 1 and shows 1.5.
    if (!d.digits.empty()) d.exponent += 2 * percents - 3 * scale;
    RoundDigits(d, d.exponent + fracPlaces);

    std::string integer;
    // This writes at least a units 0, which is then stripped; only the pattern's own 0 places
    // bring zeros back. So 0.5 shows as .5 under #.0 and as 0.5 under 0.0.
    for (int p = std::max(d.exponent, 1); p >= 1; --p) integer.push_back(DigitAt(d, p));
    while (!integer.empty() && integer[0] == '0') integer.erase(integer.begin());
    while (static_cast<int>(integer.size()) < intMin) integer.insert(integer.begin(), '0');
    std::string fraction;
    for (int i = 0; i < fracPlaces; ++i) fraction.push_back(DigitAt(d, -i));
    while (static_cast<int>(fraction.size()) > fracMin && fraction.back() == '0') fraction.pop_back();

    // Second pass: lay the digits into the pattern.
    std::string out;
    // The automatic minus goes ahead of leading literals too: -5 under 'x'0 gives -x5.
    if (negative && !signInPattern && !IsZero(d)) out.push_back('-');
    const int intCount = static_cast<int>(integer.size());
    int intPlaceSeen = 0, fracIndex = 0;
    bool inFraction = false;
    auto emitInteger = [&](int from, int to) {  // digits [from, to) of `integer`
        for (int k = from; k < to; ++k) {
            out.push_back(integer[static_cast<std::size_t>(k)]);
            int left = intCount - 1 - k;
            if (grouping && left > 0 && left % 3 == 0) out.push_back(',');
        }
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) out.push_back(section[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            auto close = section.find(c, i + 1);
            if (close == std::string::npos) close = section.size();
            out.append(section, i + 1, close - i - 1);
            i = close;
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction) {
            // Place k of n integer places shows digit (intCount - n + k); the first one also shows any
            // digits the pattern has no place for.
            int first = intCount - intPlaces + intPlaceSeen;
            ++intPlaceSeen;
            // 1234 under 0-00: the first place has `first` 1 and emits 12, the next two emit 3 and
            // 4, giving 12-34. For 5 under ### the first two places emit nothing and the last
            // shows the 5.
            if (intPlaceSeen == 1) {
                emitInteger(0, std::max(0, first + 1));
            } else if (first >= 0) {
                emitInteger(first, first + 1);
            }
        } else if ((c == '0' || c == '#') && inFraction) {
            if (fracIndex < static_cast<int>(fraction.size()))
                out.push_back(fraction[static_cast<std::size_t>(fracIndex)]);
            ++fracIndex;
        } else if (c == '.' && !inFraction) {
            // A pattern such as .00 has no place for the whole part, so all of it goes out before
            // the point: 12.5 gives 12.50.
            if (intPlaces == 0) emitInteger(0, intCount);
            inFraction = true;
            // Under 0.## a 3 shows as 3, without a bare point.
            if (!fraction.empty()) out.push_back('.');
        } else if (c == ',') {
            // Groups and thousands are laid in with the digits.
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string FormatValue(const RuntimeUtilities::Text::Arg& value, const std::string& format) {
    // Returned before the format is parsed, so not even an unknown letter throws for a text.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    char letter = 0;
    int precision = -1;
    const bool standard = ParseStandard(format, letter, precision);
    if (const auto* i = std::get_if<int>(&value)) {
        if (format.empty()) return std::to_string(*i);
        return standard ? Standard(*i, true, *i, false, letter, precision) : Custom(*i, format);
    }
    const bool isFloat = std::holds_alternative<float>(value);
    const double v = isFloat ? static_cast<double>(std::get<float>(value)) : std::get<double>(value);
    // These leave before any digit work, since printf writes them without the 'e' that ExactDigits
    // searches for.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (format.empty()) return Standard(v, false, 0, isFloat, 'G', -1);
    return standard ? Standard(v, false, 0, isFloat, letter, precision) : Custom(v, format);
}

}  // namespace

// Reserved once and cleared on each call, so later calls can reuse its capacity.
std::string RuntimeUtilities::Text::s_CachedStringBuilder = [] {
    std::string buffer;
    buffer.reserve(1024);
    return buffer;
}();

std::string RuntimeUtilities::Text::Format(const char* format, const Arg& arg0) {
    return FormatItems(format, &arg0, 1);
}

std::string RuntimeUtilities::Text::Format(const char* format, const Arg& arg0, const Arg& arg1) {
    const Arg args[] = {arg0, arg1};
    return FormatItems(format, args, 2);
}

std::string RuntimeUtilities::Text::Format(const char* format, const std::vector<Arg>& args) {
    return Format(format, &args);
}

std::string RuntimeUtilities::Text::Format(const char* format, const std::vector<Arg>* args) {
    // Checked ahead of `args`, so a call with both null reports the format.
    if (!format) Invalid();
    if (!args) throw std::invalid_argument("Args is invalid.");
    return FormatItems(format, args->data(), args->size());
}

std::string RuntimeUtilities::Text::FormatItems(const char* format, const Arg* args, std::size_t count) {
    if (!format) Invalid();
    std::string& out = s_CachedStringBuilder;
    // A call that threw may have left partial text behind. The return copies the buffer, so
    // clearing it does not touch earlier results.
    out.clear();
    const std::string_view f(format);
    const std::size_t n = f.size();
    std::size_t pos = 0;
    auto skipSpaces = [&] {
        while (pos < n && f[pos] == ' ') ++pos;
    };
    while (pos < n) {
        const char c = f[pos];
        if (c == '}') {
            if (pos + 1 < n && f[pos + 1] == '}') {
                out.push_back('}');
                pos += 2;
                continue;
            }
            Invalid();
        }
        if (c != '{') {
            out.push_back(c);
            ++pos;
            continue;
        }
        if (pos + 1 < n && f[pos + 1] == '{') {
            out.push_back('{');
            pos += 2;
            continue;
        }
        ++pos;
        if (pos >= n || !IsDigit(f[pos])) Invalid();
        std::size_t index = 0;
        while (pos < n && IsDigit(f[pos])) {
            index = index * 10 + static_cast<std::size_t>(f[pos++] - '0');
            // Testing the cap after each digit keeps a long run of digits from overflowing the
            // number.
            if (index >= 1000000) Invalid();
        }
        skipSpaces();
        bool left = false;
        int width = 0;
        // {0,5} shows 42 with three spaces in front; {0,-5:F1} shows 3.14 as 3.1 with two spaces
        // behind.
        if (pos < n && f[pos] == ',') {
            ++pos;
            skipSpaces();
            if (pos < n && f[pos] == '-') {
                left = true;
                ++pos;
            }
            if (pos >= n || !IsDigit(f[pos])) Invalid();
            while (pos < n && IsDigit(f[pos])) {
                width = width * 10 + (f[pos++] - '0');
                if (width >= 1000000) Invalid();
            }
            skipSpaces();
        }
        std::string itemFormat;
        if (pos < n && f[pos] == ':') {
            ++pos;
            // The item format ends at the first '}', with no doubling inside: {0:D2}}} with 7
            // gives 07 and then a literal brace.
            while (pos < n && f[pos] != '}') {
                if (f[pos] == '{') Invalid();
                itemFormat.push_back(f[pos++]);
            }
        }
        // Catches a format that ends inside an item as well as stray characters after the index or
        // width.
        if (pos >= n || f[pos] != '}') Invalid();
        ++pos;
        if (index >= count) Invalid();
        const std::string text = FormatValue(args[index], itemFormat);
        // Text wider than the field makes this negative and is left uncut.
        const int pad = width - static_cast<int>(text.size());
        if (pad > 0 && !left) out.append(static_cast<std::size_t>(pad), ' ');
        out += text;
        if (pad > 0 && left) out.append(static_cast<std::size_t>(pad), ' ');
    }
    return out;
}

}  // namespace CorvaneUtility::Runtime
