#pragma once

#include <QString>

// Error codes of the media command interpreter and their texts.
namespace MciError {

enum Code : quint32 {
  None = 0,
  InvalidDeviceId = 257,
  UnrecognizedKeyword = 259,
  UnrecognizedCommand = 261,
  Hardware = 262,
  InvalidDeviceName = 263,
  DeviceOpen = 265,
  CannotLoadDriver = 266,
  MissingCommandString = 267,
  BadInteger = 270,
  MissingParameter = 273,
  UnsupportedFunction = 274,
  FileNotFound = 275,
  DeviceNotReady = 276,
  Internal = 277,
  CannotUseAll = 279,
  OutOfRange = 282,
  BadTimeFormat = 293,
  NoClosingQuote = 294,
  InvalidFile = 296,
  NonApplicableFunction = 302,
  FilenameRequired = 304,
  ExtraCharacters = 305,
  DeviceNotInstalled = 306,
};

// The French text of a code; codes without a text of their own get a generic one.
QString text(quint32 code);

}  // namespace MciError
