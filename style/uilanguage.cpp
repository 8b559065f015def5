// SPDX-License-Identifier: GPL-2.0-or-later
#include "uilanguage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList korvixTranslationCandidates(const QString &base, const QString &uiLanguage)
{
    // uiLanguages() writes "pl-PL"; the files are named "pl_PL" or "pl". A script part
    // ("sr-Latn-RS") is kept in the longer names and dropped with them.
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const int dot = name.indexOf(QLatin1Char('.')); // "pl_PL.UTF-8" from an old LANGUAGE value
    if (dot >= 0)
        name.truncate(dot);
    QStringList names;
    while (!name.isEmpty()) {
        names << base + QLatin1Char('_') + name;
        const int cut = name.lastIndexOf(QLatin1Char('_'));
        if (cut < 0)
            break;
        name.truncate(cut);
    }
    return names;
}

namespace {

bool isEnglish(const QString &uiLanguage)
{
    return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("en") ||
           uiLanguage.startsWith(QLatin1String("en-")) ||
           uiLanguage.startsWith(QLatin1String("en_"));
}

} // namespace

QString korvixLoadTranslation(QTranslator &translator, const QString &base,
                              const QStringList &places, const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        // Qt turns a language it does not know ("xx" in LANGUAGE=xx:fr) into "C": not a choice
        // of English, so the next language is tried.
        if (uiLanguage == QLatin1String("C"))
            continue;
        if (isEnglish(uiLanguage))
            return QString();
        for (const QString &name : korvixTranslationCandidates(base, uiLanguage)) {
            for (const QString &place : places) {
                const QString file = place + name + QStringLiteral(".qm");
                if (QFileInfo::exists(file) && translator.load(file))
                    return file;
            }
        }
    }
    return QString();
}

QString korvixInstallTranslation(QCoreApplication &app, const QString &base,
                                 const QStringList &places)
{
    const QStringList languages = QLocale::system().uiLanguages();
    auto *translator = new QTranslator(&app);
    const QString loaded = korvixLoadTranslation(*translator, base, places, languages);
    if (loaded.isEmpty()) {
        if (!languages.isEmpty() && !isEnglish(languages.first()))
            qDebug() << "Failed to load the" << base + QLatin1Char('_') + languages.first()
                     << "translation from" << places.join(QStringLiteral(", ")) + QLatin1Char('!');
        delete translator;
        return QString();
    }
    app.installTranslator(translator);

    // Qt's own texts (the text fields' menus, standard dialogs) in the same language.
    const QString language = QFileInfo(loaded).completeBaseName().mid(base.size() + 1);
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    return loaded;
}
