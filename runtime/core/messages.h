// The numbers of the run-time messages. Their texts are in o_msg1.h, which is read when the first
// one is needed.
#pragma once

namespace rts {

enum class Message {
  // The classes of traps, and the last line of a report.
  DivisionByZero = 1,
  InvalidOperation = 3,
  Overflow = 6,
  Underflow = 7,
  Inexact = 8,
  AllocationFailed = 11,
  BadArgument = 12,
  FileError = 16,
  OutOfRange = 23,  // an index, a set element, or a NaN whose sign is asked for
  ProgramStopped = 25,
  TooLong = 29,

  // Reals and accumulators.
  ZeroByZero = 2,
  InfinityByInfinity = 4,
  SignallingNan = 5,
  OppositeInfinities = 9,
  ZeroTimesInfinity = 10,
  InfiniteOperand = 13,
  QuietNan = 14,
  NoRoomForAccumulator = 40,
  NotAMantissa = 47,
  ExponentTooLarge = 48,
  MantissaBitsLost = 49,
  ExponentTooSmall = 50,
  OutsideDomain = 110,
  AccumulatorOverflow = 111,

  // Integers and pointers.
  IntegerOverflow = 15,
  ModulusNotPositive = 22,
  NoSuchCharacter = 100,
  NilPointer = 101,
  NoRoomForVariable = 102,

  // Files.
  FileNotOpen = 17,
  NotOpenForReading = 18,
  NotATextFile = 19,
  ReadPastEnd = 20,
  FileNameTooLong = 30,
  CannotOpenForReading = 31,
  CannotOpenForWriting = 32,
  ConsoleNeedsText = 33,
  NotOpenForWriting = 34,
  WriteFailed = 35,
  ReadFailed = 36,
  ParameterNotBound = 37,
  FileNotBound = 38,
  BadRewriteKind = 43,
  StringNameTooLong = 44,  // a name that a STRING gives has a limit of its own
  EmptyFileName = 45,

  // Reading and converting numbers.
  DigitExpected = 21,
  CannotConvertNumber = 56,
  BadRealSyntax = 58,
  InexactConstant = 59,
  InexactInput = 60,
  EmptyString = 62,
  SignWithoutDigits = 63,

  // Strings and dynamic arrays.
  NoRoomForArray = 42,
  NoRoomForString = 54,
  LineTooLong = 55,
  StringTooLong = 103,
  BadSubstring = 104,

  // The conformity checks that the compiler generates for #-expressions.
  VectorLengthsDiffer = 400,
  FactorLengthsDiffer = 401,
  ArgumentLengthsDiffer = 402,
  MatrixVectorMismatch = 403,
  RowCountsDiffer = 404,
  ColumnCountsDiffer = 405,
  ArgumentRowsDiffer = 406,
  ArgumentColumnsDiffer = 407,
  IdentityMismatch = 408,
  InnerDimensionsDiffer = 409,
  // The check of INTVAL(a, b) in a #-expression.
  ReversedBounds = 410,
};

// Writes the text of a message to the error output; nothing if the file has no such entry.
void e_tmsg(Message message);

}  // namespace rts
