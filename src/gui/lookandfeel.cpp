#include "lookandfeel.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QToolTip>

QString applicationStyleSheet()
{
    return QStringLiteral(
        "QMainWindow, QDialog{background:#eee}"
        "QGroupBox,QPushButton,QToolButton{font:bold 8pt;color:#444;}"
        "QPushButton,QPushButton:disabled{border-radius:12px;}"
        "QMenu,QDateTimeEdit,QComboBox,QAbstractItemView,QSpinBox,QDoubleSpinBox,QLineEdit,"
        "QPlainTextEdit{font-weight:600;color:#333;font-size:8.2pt}"
        "QGroupBox{border:2px solid #d6d6d6;border-radius: 8px;margin-top:8px;padding-top:8px;}"
        "QGroupBox::title{subcontrol-origin:margin;padding:2px 4px;left:12px;}"
        "QLineEdit,QPlainTextEdit{border:2px solid #bbb;border-radius:4px}"
        "QLineEdit:focus,QPlainTextEdit:focus{border-color:#999}"
        "QLineEdit:disabled{background:#ddd;}"
        "QPushButton[flat='false'],QPushButton:checked:hover{background:qlineargradient(x1:0,y1:0,"
        "x2:0,y2:1,stop:0 #f8f8f8,stop:1 #d6d6d6);border: 2px solid #c8c8c8;padding:3px 6px;"
        "min-width:48px;}"
        "QPushButton[flat='false']:hover,QPushButton:checked {color:#282828;background:"
        "qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #f8f8f8,stop:1 #d8d8d8);border-color:#a8a8a8}"
        "QPushButton[flat='false']:pressed {background:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
        "stop:0 #fafafa,stop:1 #c2c2c2);}"
        "QSizeGrip{background-image:url(:/img/size-grip.png);height:16;width:16;}");
}

void applyLookAndFeel()
{
    // Every role of every group comes from the style's own light palette, not from the
    // desktop: a dark colour scheme would otherwise put light text on the fixed light
    // backgrounds below.
    QPalette palette = QApplication::style()->standardPalette();
    const auto brush = [](const char *color) {
        return QBrush(QColor(QLatin1String(color)), Qt::SolidPattern);
    };
    palette.setBrush(QPalette::Active, QPalette::Highlight, brush("#555"));
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, brush("#ddd"));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, brush("#7d4040"));
    palette.setBrush(QPalette::Active, QPalette::Window, brush("#fafafa"));
    palette.setBrush(QPalette::Inactive, QPalette::Window, brush("#f2f2f2"));
    palette.setBrush(QPalette::Active, QPalette::Button, brush("#fafafa"));
    palette.setBrush(QPalette::Inactive, QPalette::Button, brush("#f2f2f2"));
    palette.setBrush(QPalette::Disabled, QPalette::Button, brush("#d8d8d8"));
    palette.setBrush(QPalette::Active, QPalette::Link, brush("#5a8026"));
    // Selected text readable on each group's highlight: light on the dark ones, dark on
    // the pale one of an unfocused window.
    palette.setBrush(QPalette::Active, QPalette::HighlightedText, brush("#fff"));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, brush("#222"));
    palette.setBrush(QPalette::Disabled, QPalette::HighlightedText, brush("#fff"));
    // Without a class name this also replaces the palettes a desktop theme gives single
    // widget classes.
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    qApp->setStyleSheet(applicationStyleSheet());
}
