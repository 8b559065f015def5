// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// Installs the program's translation for the user's languages, in the order the desktop gives
// them (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG: QLocale::uiLanguages()). For each language in
// turn every place is tried, so a later place with the first language wins over a first place
// with the second. English is the programs' own language: it stops the search.
//
// base is the file's name before the language ("korvix", "Quillet"); places are directories
// ending in "/" (":translations/" for the built-in ones). Also installs Qt's own translation of
// its standard buttons when the system has it. Returns the file loaded, or empty; a debug line
// says so only when no place had a file for any of the languages.
QString korvixInstallTranslation(QCoreApplication &app, const QString &base,
                                 const QStringList &places);

// The search above for a given list of languages ("pl-PL", "fr"): loads the first file found
// into translator and returns its path, or empty when English comes first or nothing was found.
QString korvixLoadTranslation(QTranslator &translator, const QString &base,
                              const QStringList &places, const QStringList &uiLanguages);

// The file names tried for one language ("pl-PL" gives pl_PL then pl), without the ".qm".
QStringList korvixTranslationCandidates(const QString &base, const QString &uiLanguage);
