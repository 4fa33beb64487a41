/*
 * Formats fingerprints and times for display, using nothing but its arguments.
 */
#include "signaturestate.h"

#include <cstdio>

namespace signature {

std::string groupedFingerprint(const std::string &fingerprint)
{
    std::string result;
    for (std::size_t i = 0; i < fingerprint.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            result += ' ';
        result += fingerprint[i];
    }
    return result;
}

std::string utcTime(long long secondsSince1970)
{
    // Days to a civil date without gmtime, which is neither thread-safe nor the same
    // function on every system.
    long long days = secondsSince1970 / 86400;
    long long seconds = secondsSince1970 % 86400;
    // Division rounds towards zero, so times before 1970 need a step back: -1 becomes day -1,
    // second 86399.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Counts from 1 March of year 0, which puts the leap day last in its year.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing: the era's last day, 146096, gives 145999 / 365 =
    // 399, not 400.
    const long long yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March have 153 days; day 306 gives month 10, which is January.
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld UTC", year, month,
                  day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace signature
