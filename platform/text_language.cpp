// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "text_language.h"

#include <QAccessibleWidget>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QLabel>
#include <QLocale>
#include <QTextDocument>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// A plain-text label as Qt presents it (name, role, the buddy it labels),
// with its text offered through the text interface, attributed with the
// label's language.
class LabelWithLanguage final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LabelWithLanguage(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(type);
        return shownText();
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *buddy =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                relations.append({buddy, QAccessible::Labelled});
        }
        return relations;
    }

    // The text interface: the whole text, one run of one language, no caret
    // and no selection, as a label has neither.
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        const bool rightToLeft = label()->layoutDirection() == Qt::RightToLeft;
        return u"language:%1;writing-mode:%2;"_s.arg(label()->locale().bcp47Name(),
                                                     rightToLeft ? u"rl"_s : u"lr"_s);
    }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    // What the label shows: rich text as plain, a mnemonic's marker dropped.
    QString shownText() const
    {
        QString text = label()->text();
        if (label()->textFormat() == Qt::RichText ||
            (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        if (label()->buddy())
            text = stripMnemonic(text);
        return text;
    }

    static QString stripMnemonic(const QString &text)
    {
        QString stripped;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size())
                ++i; // "&&" is a literal ampersand, "&x" marks x
            stripped += text[i];
        }
        return stripped;
    }
};

QAccessibleInterface *labelWithLanguage(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // Only plain text labels with a locale set on them; pictures and
    // everything else stay Qt's.
    if (!label || !label->testAttribute(Qt::WA_SetLocale) || !label->pixmap().isNull() ||
        label->movie())
        return nullptr;
    return new LabelWithLanguage(label);
}

} // namespace

void announceLanguageOfLabels()
{
    QAccessible::installFactory(labelWithLanguage);
}

void setTextLanguage(QLabel &label, const QLocale &language)
{
    announceLanguageOfLabels();
    label.setLocale(language);
    // An interface made before the locale was set is Qt's plain one: it goes,
    // and the next query makes one that tells the language. Nothing holds it
    // yet while the label has not been shown.
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
        accessible && !accessible->textInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

void announce(QWidget *source, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!source->isVisible())
        return;
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(source);
    Q_UNUSED(text);
#endif
}

} // namespace quistel
