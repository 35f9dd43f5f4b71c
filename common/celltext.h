#pragma once
// Texts cut to fit a cell, shared by the lesson-ID builder and the print,
// text and HTML writers: wrapping by full-width width and the compressed
// class lists ("1-123").
#include <string>

namespace hm {

// Line n (from 1) of the trimmed text wrapped at width full-width
// characters: a character of two bytes in code page 932 weighs 1, any other
// 0.567. A two-byte character that would pass the width starts the next
// line; a one-byte one still ends the current line. "" when there is no line n.
std::string fncMojiLine(const std::string& text, int width, int n);

// The common beginning of two names, cut just after its first hyphen; ""
// when either is empty.
std::string fncClsHead(const std::string& a, const std::string& b);
// The part of name to write after beginning; beginning is narrowed to what
// name still shares with it. "、" + name when they share nothing.
std::string fncClsTail(const std::string& name, std::string& beginning);

}  // namespace hm
