/*
 * Checks that text in the program's windows contrasts enough with its background once
 * applyLookAndFeel() has replaced the desktop's colours. A data row of contrast() sets up a
 * starting scheme, builds and shows one window, and reads text and background colours from the
 * widgets' palettes rather than from pixels. The pairs go through check(), which notes shortfalls
 * in a shared list that is asserted only at the end. Palette and style sheet belong to the whole
 * application, so init() puts them back before the next row runs. styleSheetUnchanged() separately
 * pins the exact colours and sheet of the look.
 */
#include "dialogoptions.h"
#include "dialogstart.h"
#include "languagemanager.h"
#include "lookandfeel.h"
#include "mainwindow.h"
#include "resources.h"
#include "settingsfixture.h"
#include "widgethelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace {

// Undoes the sRGB gamma of one component in the range 0 to 1, because the weights in luminance()
// apply to linear light. For example, 0.5 takes the power branch and gives about 0.214.
double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored, so a translucent
// colour has to be blended with over() first.
double luminance(const QColor &color)
{
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

// Blends by the alpha of the top colour alone; the bottom one is taken as opaque, and so is the
// result. White at alpha 0.5 over black gives a middle grey of 0.5 per component.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// The contrast ratio of two colours as accessibility guidelines define it, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b)
{
    // Taking the larger luminance as the numerator makes the argument order irrelevant. White and
    // black give 1.05 / 0.05 = 21, two equal colours give 1, and the added 0.05 keeps the divisor
    // above zero.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What shows behind a widget that paints no background of its own: the nearest ancestor
// that fills its background, or the window.
QColor backgroundBehind(const QWidget *widget, QPalette::ColorGroup group)
{
    // Starts at the parent, so a fill of the widget itself is not considered.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        const QColor color = w->palette().color(group, w->backgroundRole());
        // A translucent fill is passed over, since the colour seen there would depend on what lies
        // further back.
        if ((w->autoFillBackground() || w->isWindow()) && color.alpha() == 255)
            return color;
    }
    return widget->window()->palette().color(group, QPalette::Window);
}

// An item view's base may be transparent, showing what lies behind it.
QColor baseOf(const QAbstractItemView *view, QPalette::ColorGroup group)
{
    const QBrush &base = view->palette().brush(group, QPalette::Base);
    const QColor behind = backgroundBehind(view, group);
    // A brush without a pattern paints nothing but still reports a colour, so the style has to be
    // tested before that colour is used.
    return base.style() == Qt::NoBrush ? behind : over(base.color(), behind);
}

// Colours of the scheme "darker" that qt6ct offers.
QPalette darkSystemPalette()
{
    // The constructor derives the remaining roles from this button and window colour. The loop
    // overrides only the active and inactive groups, so disabled colours stay as derived.
    QPalette dark(QColor(QStringLiteral("#424245")), QColor(QStringLiteral("#222020")));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(QStringLiteral("#3d3d3d")));
        dark.setColor(group, QPalette::AlternateBase, QColor(QStringLiteral("#5c5b5a")));
        dark.setColor(group, QPalette::Highlight, QColor(QStringLiteral("#12608a")));
        dark.setColor(group, QPalette::HighlightedText, QColor(QStringLiteral("#f9f9f9")));
        dark.setColor(group, QPalette::ToolTipBase, QColor(QStringLiteral("#3f3f36")));
        dark.setColor(group, QPalette::ToolTipText, Qt::white);
    }
    return dark;
}

// The least ratio the accessibility guidelines ask for text of ordinary size. Exactly 4.5 passes.
constexpr double Needed = 4.5;

} // namespace

// Every visible text of the program's windows stands out from its background, whatever
// colour scheme the desktop had before the look was applied.
class TestLookAndFeel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just around each test function.
    void init();
    void cleanup();
    void contrast_data();
    void contrast();
    void styleSheetUnchanged();

private:
    void check(const QString &what, const QColor &text, const QColor &background);

    QTemporaryDir dir;
    QPalette initialPalette;
    // Shortfalls are gathered rather than asserted one by one, so a single run reports them
    // together.
    QStringList failures;
};

void TestLookAndFeel::initTestCase()
{
    // Has to come before settings are loaded, so that standard paths already point to the test
    // locations and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resources::registerImages();
    QVERIFY(loadSettingsFrom());
    // As the start-up does.
    QApplication::setStyle(QStringLiteral("Fusion"));
    LanguageManager::instance()->loadLanguages();
    // Taken after the style is set, because a change of style can change the application palette.
    initialPalette = QApplication::palette();
}

void TestLookAndFeel::init()
{
    qApp->setStyleSheet(QString());
    // Without a class name this also overrides palettes set for single classes, so those a dark
    // row gives to QLabel and others do not reach the next row.
    QApplication::setPalette(initialPalette);
    failures.clear();
}

void TestLookAndFeel::cleanup()
{
    // A window that the helper still reports fails the row it came from.
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

void TestLookAndFeel::check(const QString &what, const QColor &text, const QColor &background)
{
    // The background must already be opaque; only the text is blended here.
    const double ratio = contrastRatio(over(text, background), background);
    if (ratio < Needed) {
        // The text colour is printed with its alpha, as read and not as blended. The ratio is
        // rounded for display only: 4.497 fails although it prints as 4.50.
        failures << QStringLiteral("%1: %2 on %3 is %4:1")
                        .arg(what, text.name(QColor::HexArgb), background.name())
                        .arg(ratio, 0, 'f', 2);
    }
}

void TestLookAndFeel::contrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("window");
    // Two schemes times three windows make six rows. The window text also selects what contrast()
    // builds, where an unknown name would end in the options dialog.
    for (const bool dark : {false, true}) {
        for (const char *window : {"main window", "first-start dialog", "options dialog"}) {
            QTest::addRow("%s, %s", dark ? "dark scheme" : "default scheme", window)
                << dark << QString::fromLatin1(window);
        }
    }
}

void TestLookAndFeel::contrast()
{
    QFETCH(bool, dark);
    QFETCH(QString, window);

    if (dark) {
        // A desktop theme sets the application palette and palettes of single classes.
        const QPalette palette = darkSystemPalette();
        // Has to precede the calls for single classes, which it would otherwise override.
        QApplication::setPalette(palette);
        for (const char *className : {"QAbstractItemView", "QLabel", "QCheckBox", "QLineEdit"})
            QApplication::setPalette(palette, className);
        QToolTip::setPalette(palette);
    }
    // Comes after the desktop's palettes, which it has to replace, and before the window is built,
    // so that the widgets start out with the final look.
    applyLookAndFeel();

    std::unique_ptr<QWidget> top;
    if (window == QLatin1String("main window")) {
        auto *main = new MainWindow;
        main->initialize();
        top.reset(main);
    } else if (window == QLatin1String("first-start dialog")) {
        top = std::make_unique<DialogStart>(nullptr, Qt::CustomizeWindowHint);
    } else {
        top = std::make_unique<DialogOptions>(nullptr, Qt::Dialog);
    }
    top->show();
    QVERIFY(QTest::qWaitForWindowExposed(top.get()));

    // Guards against a walk that finds nothing to measure, which would otherwise pass with an
    // empty failure list.
    int checked = 0;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        // Widgets on pages not yet shown are found too, and they may not have been polished. The
        // style and style sheet can adjust a palette at that point, so it is read only afterwards.
        widget->ensurePolished();
        const QString name = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QString groupName = group == QPalette::Active ? QStringLiteral("active")
                                                                : QStringLiteral("inactive");
            const QPalette &palette = widget->palette();
            const auto where = [&](const char *role) {
                return QStringLiteral("%1 (%2, %3)").arg(name, groupName, QLatin1String(role));
            };
            const auto *label = qobject_cast<QLabel *>(widget);
            // A label without text, such as one showing a picture, has nothing to measure. The
            // foreground role is asked of the widget because it can differ from the default.
            if ((label && !label->text().isEmpty()) || qobject_cast<QCheckBox *>(widget)
                || qobject_cast<QGroupBox *>(widget)) {
                check(where("text"), palette.color(group, widget->foregroundRole()),
                      backgroundBehind(widget, group));
                ++checked;
            } else if (qobject_cast<QLineEdit *>(widget)) {
                // A line edit paints its own base, so no ancestor is searched.
                check(where("text"), palette.color(group, QPalette::Text),
                      palette.color(group, QPalette::Base));
                ++checked;
            } else if (qobject_cast<QComboBox *>(widget)) {
                // Covers the text on the button. The field of an editable combo box is a line edit
                // of its own and is measured by the branch above.
                check(where("button text"), palette.color(group, QPalette::ButtonText),
                      palette.color(group, QPalette::Button));
                ++checked;
            } else if (const auto *view = qobject_cast<QAbstractItemView *>(widget)) {
                const QColor base = baseOf(view, group);
                check(where("text"), palette.color(group, QPalette::Text), base);
                if (view->alternatingRowColors()) {
                    // The alternate colour may be translucent and is painted on top of the base,
                    // so it is blended before the comparison.
                    check(where("alternate row"), palette.color(group, QPalette::Text),
                          over(palette.color(group, QPalette::AlternateBase), base));
                }
                check(where("selection"), palette.color(group, QPalette::HighlightedText),
                      palette.color(group, QPalette::Highlight));
                ++checked;
            }
        }
    }
    // The popup list of a combo box is a window of its own, outside the tree walked above.
    for (const QComboBox *combo : top->findChildren<QComboBox *>()) {
        QAbstractItemView *view = combo->view();
        view->ensurePolished();
        const QPalette &palette = view->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            check(combo->objectName() + QStringLiteral(" popup (text)"),
                  palette.color(group, QPalette::Text), palette.color(group, QPalette::Base));
            check(combo->objectName() + QStringLiteral(" popup (selection)"),
                  palette.color(group, QPalette::HighlightedText),
                  palette.color(group, QPalette::Highlight));
        }
    }
    // The window menu and the line edits' context menus.
    QMenu menu;
    // This menu is never shown, so nothing else would polish it before its palette is read.
    menu.ensurePolished();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette &palette = menu.palette();
        check(QStringLiteral("menu (text)"), palette.color(group, QPalette::Text),
              palette.color(group, QPalette::Window));
        check(QStringLiteral("menu (selection)"), palette.color(group, QPalette::HighlightedText),
              palette.color(group, QPalette::Highlight));
    }
    const QPalette tips = QToolTip::palette();
    check(QStringLiteral("tool tip"), tips.color(QPalette::ToolTipText),
          tips.color(QPalette::ToolTipBase));
    // A selection stays readable when its list or window is disabled.
    const QPalette application = QApplication::palette();
    // The walk above covers only the active and inactive groups; this pair is read from the
    // application palette instead of from a widget.
    check(QStringLiteral("disabled selection"),
          application.color(QPalette::Disabled, QPalette::HighlightedText),
          application.color(QPalette::Disabled, QPalette::Highlight));

    // A failing QVERIFY returns from the function at once, so the window is closed before the
    // verdicts.
    top->close();
    QVERIFY(checked > 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestLookAndFeel::styleSheetUnchanged()
{
    applyLookAndFeel();
    // The next comparison takes both sides from the program and would still agree if the sheet's
    // text were edited; the fixed length notices an edit that changes it.
    QCOMPARE(qApp->styleSheet().size(), 1141);
    QCOMPARE(qApp->styleSheet(), applicationStyleSheet());
    // The nine colours of the look stay what they are.
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::Highlight), QColor(0x55, 0x55, 0x55));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(0xdd, 0xdd, 0xdd));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Highlight), QColor(0x7d, 0x40, 0x40));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(0xfa, 0xfa, 0xfa));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Window), QColor(0xf2, 0xf2, 0xf2));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Button), QColor(0xfa, 0xfa, 0xfa));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Button), QColor(0xf2, 0xf2, 0xf2));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Button), QColor(0xd8, 0xd8, 0xd8));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Link), QColor(0x5a, 0x80, 0x26));
}

// Supplies a main() that creates the QApplication widgets need. As the class is declared in a
// source file, its generated meta-object code has to be included after it.
QTEST_MAIN(TestLookAndFeel)
#include "tst_lookandfeel.moc"
