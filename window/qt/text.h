#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kesta {

// The model's UTF-8 text as a widget shows it. Qt's own decoder, but a leading byte
// order mark stays a character, as it is in the model (QString::fromUtf8 drops it).
[[nodiscard]] QString qText(std::string_view utf8);

// A widget's text for the model.
[[nodiscard]] std::string modelText(const QString& text);

// The text without halves of surrogate pairs, which the line edit's cut at its
// maxLength can leave and UTF-8 turns into "?"; caret, a position in the text, moves
// with what is dropped before it.
[[nodiscard]] QString wholeCharacters(const QString& text, qsizetype& caret);

}  // namespace kesta
