/*
 * Converts text between UTF-8 and Qt's UTF-16; wholeCharacters has to run before modelText, as a
 * lone surrogate has no UTF-8 form.
 */
#include "window/qt/text.h"

#include <QByteArray>
#include <QStringDecoder>

namespace kesta {

QString qText(std::string_view utf8) {
  // Stateless, so a sequence cut off at the end is not held back for a later call.
  QStringDecoder decode(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string modelText(const QString& text) {
  return text.toUtf8().toStdString();
}

QString wholeCharacters(const QString& text, qsizetype& caret) {
  QString whole;
  whole.reserve(text.size());
  const qsizetype oldCaret = caret;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool pairFirst =
        c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (pairFirst) {
      whole.append(c);
      whole.append(text.at(++i));
    } else if (c.isSurrogate()) {
      // Compared with oldCaret because i counts in the original text: with halves at 0 and 2 and
      // caret 3, both drops count, giving 1.
      if (i < oldCaret) --caret;
    } else {
      whole.append(c);
    }
  }
  return whole;
}

}  // namespace kesta
