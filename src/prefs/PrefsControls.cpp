/*
 * Builds the preferences window's widgets from the design table. For each widget it keeps the
 * design and the current twips rectangle in entries_, at the same index as the widget in widgets_.
 * The constructor creates widgets in table order, so a container must come earlier in the table
 * than the controls inside it; otherwise they are placed on the form. Every lookup by name or by
 * widget is a linear search over those two parallel vectors, and each geometry change updates the
 * twips rectangle and converts it to pixels in apply. Captions also set the accessible names that
 * screen readers announce, both for the control and for the controls it labels.
 */
#include "prefs/PrefsControls.h"

#include <QAbstractButton>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "prefs/ImageControl.h"
#include "prefs/PrefsGeometry.h"

namespace orvo {

namespace {

// The name a screen reader gives a control: its caption without mnemonics and
// without the colon that ends a field's caption.
QString accessibleCaption(std::string_view caption) {
    // For example, "&Name: *" becomes "Name": the mnemonics are removed, then trailing colons and
    // asterisks are chopped one at a time, trimming whitespace after each.
    QString text = QString::fromStdString(labelCaption(caption)).trimmed();
    while (text.endsWith(':') || text.endsWith('*')) text.chop(1), text = text.trimmed();
    return text;
}

// Centre wins over right when both bits are set, because it is tested last. Word-wrapped labels
// align to the top and all others to the vertical centre.
Qt::Alignment labelAlignment(unsigned style) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & kAlignRight) horizontal = Qt::AlignRight;
    if (style & kAlignCentre) horizontal = Qt::AlignHCenter;
    return horizontal | ((style & kWordWrap) ? Qt::AlignTop : Qt::AlignVCenter);
}

// Only a tab's normal picture counts, not its clicked one, so only normal pictures are given
// strong focus in create.
bool isTabPicture(std::string_view name) {
    const auto tabs = prefsTabs();
    return std::any_of(tabs.begin(), tabs.end(),
                       [&](const TabDesign& tab) { return tab.normalPicture == name; });
}

}  // namespace

// For example, "Save && &Exit" becomes "Save & Exit": a doubled ampersand keeps one, and a lone or
// trailing one is dropped.
std::string labelCaption(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') text += '&', ++i;
            continue;
        }
        text += caption[i];
    }
    return text;
}

PrefsControls::PrefsControls(QWidget& form, double twipsPerPixel)
    : form_(form), twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    installImageControlAccessibility();
    for (const ControlDesign& design : prefsControls()) {
        QWidget* container = design.container.empty() ? &form_ : find(design.container);
        QWidget* widget = create(design, container ? *container : form_);
        widget->setObjectName(
            QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size())));
        // widgets_ and entries_ are pushed together so that one index names the same control in
        // both; apply reads the entry that was just added.
        widgets_.push_back(widget);
        entries_.push_back({&design, design.rect});
        apply(entries_.size() - 1);
        if (design.style & kHidden) widget->hide();
        if (design.style & kDisabled) widget->setEnabled(false);
    }
    // A control named by a label is announced with the label's caption.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ControlDesign& design = *entries_[i].design;
        if (design.labelledBy.empty()) continue;
        // A labelledBy that names no design is skipped. The buddy is set only when that label was
        // built as a QLabel, so its mnemonic moves focus to this control.
        const ControlDesign* label = controlDesign(design.labelledBy);
        if (!label) continue;
        widgets_[i]->setAccessibleName(accessibleCaption(label->caption));
        if (auto* buddy = qobject_cast<QLabel*>(find(design.labelledBy)))
            buddy->setBuddy(widgets_[i]);
    }
}

void PrefsControls::setCaption(QWidget& control, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    // Buttons and group boxes show the caption raw, so "&" marks a mnemonic there, while
    // plain-text labels get it through labelCaption. Any other kind raises kErrTypeMismatch.
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(QString::fromStdString(labelCaption(caption)));
    else if (auto* frame = qobject_cast<QGroupBox*>(&control))
        frame->setTitle(text);
    else
        raiseError(kErrTypeMismatch);
    const QString heard = accessibleCaption(caption);
    // A label's own accessible name is left alone. Instead, every control labelled by it, found by
    // comparing designed names, takes the new spoken caption.
    if (!qobject_cast<QLabel*>(&control)) control.setAccessibleName(heard);
    const std::string name = this->name(control);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].design->labelledBy == name) widgets_[i]->setAccessibleName(heard);
    }
}

// Makes the Qt widget for a design, parented to its container. An uncaptioned frame is a plain
// QFrame with a box only under kBordered, while a captioned frame becomes a QGroupBox titled with
// the caption.
QWidget* PrefsControls::create(const ControlDesign& design, QWidget& container) {
    const QString caption =
        QString::fromUtf8(design.caption.data(), static_cast<qsizetype>(design.caption.size()));
    QWidget* widget = nullptr;
    switch (design.kind) {
        case ControlKind::Frame:
            if (caption.isEmpty()) {
                auto* frame = new QFrame(&container);
                frame->setFrameShape((design.style & kBordered) ? QFrame::Box : QFrame::NoFrame);
                widget = frame;
            } else {
                widget = new QGroupBox(caption, &container);
            }
            break;
        case ControlKind::Label: {
            auto* label =
                new QLabel(QString::fromStdString(labelCaption(design.caption)), &container);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(labelAlignment(design.style));
            label->setWordWrap(design.style & kWordWrap);
            widget = label;
            break;
        }
        case ControlKind::CheckBox:
            widget = new QCheckBox(caption, &container);
            break;
        case ControlKind::ComboBox:
            widget = new QComboBox(&container);
            break;
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(&container);
            box->setReadOnly(design.style & kReadOnly);
            widget = box;
            break;
        }
        case ControlKind::MultiLineText: {
            auto* text = new QPlainTextEdit(&container);
            text->setReadOnly(design.style & kReadOnly);
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab moves focus out of the text instead of inserting a tab character.
            text->setTabChangesFocus(true);
            widget = text;
            break;
        }
        case ControlKind::CommandButton:
            widget = new QPushButton(caption, &container);
            break;
        case ControlKind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, &container);
            slider->setTickPosition(QSlider::TicksBelow);
            const SliderRange& range = design.range;
            slider->setRange(range.minimum, range.maximum);
            slider->setValue(range.value);
            slider->setTickInterval(range.tickFrequency);
            // The tick frequency doubles as the page step, so a page key moves the slider one
            // tick.
            slider->setPageStep(range.tickFrequency);
            widget = slider;
            break;
        }
        case ControlKind::Image: {
            auto* picture = new ImageControl(&container);
            // The tab pictures are the tab strip: they take the focus like tabs.
            picture->setFocusPolicy(isTabPicture(design.name) ? Qt::StrongFocus : Qt::NoFocus);
            widget = picture;
            break;
        }
    }
    // Any control with a caption is announced by that caption, cleaned the same way as label
    // names.
    if (!caption.isEmpty()) widget->setAccessibleName(accessibleCaption(design.caption));
    return widget;
}

// Searches in design order, so with duplicate names the first one wins. It returns nullptr when
// the name is absent, whereas control() raises kErrObjectRequired.
QWidget* PrefsControls::find(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].design->name == name) return widgets_[i];
    }
    return nullptr;
}

QWidget& PrefsControls::control(std::string_view name) const {
    QWidget* widget = find(name);
    if (!widget) raiseError(kErrObjectRequired);
    return *widget;
}

// A widget not built here raises kErrObjectRequired, so kind, name, rect and every setter reject
// widgets this class did not create.
std::size_t PrefsControls::indexOf(const QWidget& control) const {
    const auto it = std::find(widgets_.begin(), widgets_.end(), &control);
    if (it == widgets_.end()) raiseError(kErrObjectRequired);
    return static_cast<std::size_t>(it - widgets_.begin());
}

ControlKind PrefsControls::kind(const QWidget& control) const {
    return entries_[indexOf(control)].design->kind;
}

std::string PrefsControls::name(const QWidget& control) const {
    return std::string(entries_[indexOf(control)].design->name);
}

TwipsRect PrefsControls::rect(const QWidget& control) const {
    return entries_[indexOf(control)].rect;
}

void PrefsControls::setRect(QWidget& control, const TwipsRect& rect) {
    const std::size_t index = indexOf(control);
    entries_[index].rect = rect;
    apply(index);
}

// Each setter changes one field and then re-applies the whole rectangle through setRect.
void PrefsControls::setLeft(QWidget& control, int left) {
    TwipsRect r = rect(control);
    r.left = left;
    setRect(control, r);
}

void PrefsControls::setTop(QWidget& control, int top) {
    TwipsRect r = rect(control);
    r.top = top;
    setRect(control, r);
}

void PrefsControls::setWidth(QWidget& control, int width) {
    TwipsRect r = rect(control);
    r.width = width;
    setRect(control, r);
}

void PrefsControls::setHeight(QWidget& control, int height) {
    TwipsRect r = rect(control);
    r.height = height;
    setRect(control, r);
}

int PrefsControls::pixels(double twips) const {
    return twipsToPixels(twips, twipsPerPixel_);
}

// The rectangle stays stored in twips and is converted afresh on each call, so repeated moves do
// not accumulate pixel rounding.
void PrefsControls::apply(std::size_t index) {
    const TwipsRect& r = entries_[index].rect;
    // Edges are converted rather than sizes, so neighbours stay flush.
    const int left = pixels(r.left), top = pixels(r.top);
    widgets_[index]->setGeometry(left, top, pixels(r.left + r.width) - left,
                                 pixels(r.top + r.height) - top);
}

}  // namespace orvo
