// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QLocale;
class QString;
class QWidget;

namespace quistel {

// Lets a label that has a locale of its own tell assistive technology the
// language of its text, so that a screen reader reads it with a voice for
// that language rather than spelling it out in the program's: such a label
// offers its text with a "language" attribute (and its writing direction).
// Its name, role and relations stay what Qt gives a label. Call after the
// QApplication exists, before such labels are built; a label's locale must be
// set before its text, as Qt makes a control's accessible interface at its
// first change and keeps it (the window definition's code does so). Qt 6.4
// and 6.8 alike give a label no language of its own.
void announceLanguageOfLabels();

// Sets the label's locale and tells assistive technology so, even where Qt
// already made the label's accessible interface: for a label not yet shown.
void setTextLanguage(QLabel &label, const QLocale &language);

// Asks assistive technology to say the text now, after what it is saying,
// as news from the given control of a shown window. Qt 6.8 and later send
// it; earlier Qt has no announcements, and nothing is sent.
void announce(QWidget *source, const QString &text);

} // namespace quistel
