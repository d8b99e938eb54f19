#include "runtime/qt/controlview.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "runtime/qt/cached.h"
#include "runtime/qt/caret.h"
#include "runtime/qt/metrics.h"
#include "runtime/qt/pictures.h"
#include "runtime/qt/textfit.h"
#include "runtime/qt/widgets.h"

namespace forms::qt {

namespace {

Qt::Alignment alignment(Align align) {
  switch (align) {
    case Align::right:
      return Qt::AlignRight;
    case Align::center:
      return Qt::AlignHCenter;
    case Align::left:
      break;
  }
  return Qt::AlignLeft;
}

QString text(const std::string& s) {
  return QString::fromStdString(s);
}

// The font the layout gives a label. Point sizes are at 96 dpi, as the layout was drawn: 8.25 pt
// is 11 px.
QFont designedFont(const Label& label) {
  QFont font = QApplication::font();
  font.setPixelSize(static_cast<int>(std::lround(label.font().points * 96 / 72)));
  font.setBold(label.font().bold);
  return font;
}

// A caption that wraps is fitted whole into the label; one that does not (a percentage) ends after
// its last whole character.
void showCaption(QLabel& widget, const Label& label) {
  const QString caption = text(label.caption());
  const QFont designed = designedFont(label);
  const QSize room = pixelRect(label.rect()).size();
  if (label.wordWrap()) {
    widget.setFont(fittedFont(designed, caption, room, int(widget.alignment()) | Qt::TextWordWrap));
    widget.setText(caption);
  } else {
    widget.setFont(designed);
    widget.setText(wholeCharacters(designed, caption, room.width()));
  }
}

// A button's caption is fitted whole into the button's frame.
void showCaption(QPushButton& widget, const CommandButton& button) {
  const QString caption = text(button.caption());
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = caption;
  const QRect room =
      widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &widget);
  widget.setFont(fittedFont(QApplication::font(), caption, room.size(),
                            Qt::AlignCenter | Qt::TextShowMnemonic));
  widget.setText(caption);
  widget.setAccessibleName(caption);
}

void styleLabel(QLabel& widget, const Label& label) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, color(label.foreColor()));
  palette.setColor(QPalette::Window, color(label.backColor()));
  widget.setPalette(palette);
  widget.setAutoFillBackground(!label.transparent());
  widget.setAlignment(alignment(label.align()) | Qt::AlignTop);
  widget.setWordWrap(label.wordWrap());
}

void styleTextBox(QLineEdit& widget, const TextBox& box) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, color(box.backColor()));
  widget.setPalette(palette);
  widget.setAlignment(alignment(box.align()) | Qt::AlignVCenter);
  // The style reads the mask from this property (see ClassicStyle).
  widget.setProperty("passwordCharacter", QChar(box.passwordChar()));
  // A line edit reads its mask from the style only when the style changes.
  QEvent styleChange(QEvent::StyleChange);
  QCoreApplication::sendEvent(&widget, &styleChange);
  widget.setEchoMode(box.passwordChar() ? QLineEdit::Password : QLineEdit::Normal);
}

QWidget* make(Control& control, QWidget* client) {
  switch (control.kind()) {
    case Kind::image:
      return new ImageWidget(static_cast<Image&>(control), client);
    case Kind::label: {
      auto* widget = new QLabel(client);
      widget->setTextFormat(Qt::PlainText);
      styleLabel(*widget, static_cast<Label&>(control));
      return widget;
    }
    case Kind::button: {
      auto* widget = new Cached<QPushButton>(client);
      // Enter clicks it (see FormWindow); this shows it and tells screen readers so.
      widget->setDefault(static_cast<CommandButton&>(control).isDefault());
      return widget;
    }
    case Kind::textBox: {
      auto* widget = new Cached<QLineEdit>(client);
      CaretRest::shared().watch(widget);
      styleTextBox(*widget, static_cast<TextBox&>(control));
      return widget;
    }
    case Kind::shape:
      return new ShapeWidget(static_cast<Shape&>(control), client);
    case Kind::line:
      return new LineWidget(static_cast<Line&>(control), client);
    case Kind::timer:
    case Kind::menu:
      break;
  }
  return nullptr;
}

// Scenery that the game hides once Qt has shown it is moved far outside the window instead, where
// nothing is drawn and no click reaches it: hiding or showing a widget under the pointer makes Qt
// ask the X server where the pointer is, a round trip, and the grass's two frames take turns
// every second.
bool parked(const Control& control, const QWidget* widget) {
  return isScenery(control) && !control.visible() && !widget->isHidden();
}

QRect bounds(Control& control, const QWidget* widget) {
  QRect rect = control.kind() == Kind::line ? LineWidget::bounds(static_cast<Line&>(control))
                                            : pixelRect(control.rect());
  constexpr int farAway = -100000;
  if (parked(control, widget)) rect.moveTo(farAway, farAway);
  return rect;
}

void showOrHide(QWidget* widget, Control& control) {
  if (isScenery(control) && !widget->isHidden()) {
    widget->setGeometry(bounds(control, widget));
  } else {
    widget->setVisible(control.visible());
  }
}

// A label or a button shows its caption, fitted to its size.
void showCaptionOf(QWidget* widget, Control& control) {
  if (control.kind() == Kind::label) {
    showCaption(*static_cast<QLabel*>(widget), static_cast<Label&>(control));
  } else if (control.kind() == Kind::button) {
    showCaption(*static_cast<QPushButton*>(widget), static_cast<CommandButton&>(control));
  }
}

}  // namespace

bool isScenery(const Control& control) {
  return control.kind() == Kind::image && !control.onClick && control.speech.name.empty();
}

QWidget* createWidget(Control& control, QWidget* client, bool fitCaption) {
  QWidget* widget = make(control, client);
  if (!widget) return nullptr;
  widget->setObjectName(text(control.path()));
  // Explicitly, so that a hidden control stays hidden when its window is shown: hidden before it
  // is placed, so that hidden scenery that Qt has never shown is not parked and shows where it
  // belongs, and shown after, since Qt fits a widget shown before it has a size to its contents,
  // measuring them for nothing.
  if (!control.visible()) widget->setVisible(false);
  widget->setGeometry(bounds(control, widget));
  if (control.visible()) widget->setVisible(true);
  for (Prop what : {Prop::enabled, Prop::text, Prop::picture}) updateWidget(widget, control, what);
  if (fitCaption || control.kind() != Kind::label) updateWidget(widget, control, Prop::caption);
  return widget;
}

void updateWidget(QWidget* widget, Control& control, Prop what) {
  switch (what) {
    case Prop::visible:
      showOrHide(widget, control);
      break;
    case Prop::enabled:
      if (control.kind() == Kind::button || control.kind() == Kind::textBox) {
        widget->setEnabled(control.enabled());
      }
      break;
    case Prop::geometry: {
      const QSize before = widget->size();
      widget->setGeometry(bounds(control, widget));
      // A caption is fitted to its control's size.
      if (widget->size() != before) showCaptionOf(widget, control);
      break;
    }
    case Prop::caption:
      showCaptionOf(widget, control);
      break;
    case Prop::text:
      if (control.kind() == Kind::textBox) {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString value = text(static_cast<TextBox&>(control).text());
        // The player's own edit comes back here; leave the cursor where it is.
        if (edit->text() != value) edit->setText(value);
      }
      break;
    case Prop::picture:
      if (control.kind() == Kind::image) {
        static_cast<ImageWidget*>(widget)->pictureChanged();
      }
      break;
    case Prop::style:
      if (control.kind() == Kind::label) {
        styleLabel(*static_cast<QLabel*>(widget), static_cast<Label&>(control));
        showCaption(*static_cast<QLabel*>(widget), static_cast<Label&>(control));
      } else if (control.kind() == Kind::textBox) {
        styleTextBox(*static_cast<QLineEdit*>(widget), static_cast<TextBox&>(control));
      } else if (control.kind() == Kind::image) {
        static_cast<ImageWidget*>(widget)->styleChanged();
      }
      widget->update();
      break;
    case Prop::zorder:
      break;  // the window restacks all its controls
  }
  // A text box or a button whose text, caption, state or style the view has just set is drawn
  // afresh; one that only moved looks the same.
  if (what != Prop::geometry && what != Prop::zorder) {
    if (auto* cached = dynamic_cast<LookCache*>(widget)) cached->lookChanged();
  }
}

}  // namespace forms::qt
