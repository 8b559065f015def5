// SPDX-License-Identifier: GPL-2.0-or-later
// The provider database: every country, every service of it, every service's line settings.
#include "fuzzsupport.h"
#include "serviceparser.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ServiceParser parser(Fuzz::writeFile(QStringLiteral("services.xml"), data, size));
    QList<QString> countries, services;
    QObject::connect(&parser, &ServiceParser::countriesMap,
                     [&](const QMap<int, QString> &map) { countries = map.values(); });
    QObject::connect(&parser, &ServiceParser::servicesMap,
                     [&](const QMap<int, QString> &map) { services = map.values(); });
    parser.getCountries();
    for (const QString &country : qAsConst(countries)) {
        parser.getServicesForCountry(country);
        for (const QString &service : qAsConst(services))
            parser.requestServiceData(service);
    }
    return 0;
}
