// The number of every diagnostic. Each has its text in the file errtext, where "@" stands for the
// text that a comment here describes.
#pragma once

namespace korc {

enum class Diag : int {
  // Information and warnings
  CommentSpansLines = 12,
  LocalPriority = 101,
  GlobalUseInProgram = 102,
  ColonAfterCaseElse = 111,
  SubarrayConverted = 120,  // the type
  ArgumentShouldBeVariable = 131,
  FurtherParametersIgnored = 171,
  CircularUse = 451,  // the module
  ColumnTooLarge = 902,
  TokenTooLong = 903,

  // Declarations and headings
  PointerTargetUndeclared = 1001,
  PointerTargetNotType = 1002,
  ManagedVariantField = 1003,
  FileComponent = 1004,
  DynamicComponent = 1005,
  BoundNotInteger = 1006,
  BoundNeedsTemporaries = 1007,
  BadPriority = 1008,
  StringLengthNegative = 1009,
  StringLengthNotInteger = 1010,
  IntegerIndexType = 1011,
  ArrayTooLarge = 1012,
  VariantLabelType = 1013,
  FieldNotTerminated = 1014,
  TagTypeUndeclared = 1015,  // the name
  EmptyVariant = 1016,
  NotTypeOrConstant = 1018,
  SubrangeBoundsDiffer = 1019,
  ConstantAsType = 1020,
  EmptyRange = 1021,
  TypeRedeclared = 1022,
  GlobalStructureOutsideModule = 1023,
  TooManyBounds = 1024,
  TooFewBounds = 1025,
  ProgramParameterNotFile = 1026,
  FileValueParameter = 1029,
  FirstParameterNotFile = 1030,
  LineProcedureParameters = 1031,
  ProcedureWithResult = 1032,
  FunctionWithoutResult = 1033,
  TooManyOperands = 1034,
  OperatorNotMonadic = 1035,
  OperatorNotDyadic = 1036,
  OperatorWithoutPriority = 1037,
  NotAnOperator = 1038,
  RoutineAsOperand = 1039,
  OperatorWithoutOperands = 1040,
  FileResult = 1041,
  AssignmentTargetNotVar = 1042,
  BadExternalName = 1043,
  GlobalOutsideModule = 1044,
  LabelNotInteger = 1045,
  SecondRealConversion = 1046,
  ModuleNameDiffers = 1047,
  FileOfDynamicStorage = 1050,
  FieldRedeclared = 1051,
  PointerTargetNotRecord = 1052,
  DefinedByItself = 1053,  // "type" or "constant"
  NestedDynamic = 1054,
  RoutineNameTaken = 1055,  // what the name is already
  PointerToItself = 1056,
  ResultNeverAssigned = 1057,

  // Statements
  MissingSemicolon = 1104,
  CaseLabelType = 1105,
  CaseLabelRepeated = 1106,
  ConditionNotBoolean = 1107,
  LabelPlacedTwice = 1108,
  LabelUndeclared = 1109,
  ValueAsStatement = 1111,
  ControlVariableUndeclared = 1112,
  WithNotRecord = 1113,
  WithNotVariable = 1114,
  TooManyWithRecords = 1115,
  UnmatchedKeyword = 1117,  // the keyword it lacks
  ControlNotVariable = 1118,
  LoopBoundType = 1119,
  JumpIntoBody = 1120,

  // The syntax of expressions
  OperandMissing = 1201,
  OperatorMissing = 1202,
  MisplacedDot = 1203,
  FieldNameMissing = 1204,
  NotAVariable = 1205,
  EmptyIndexList = 1206,
  BracketClosesParen = 1207,
  IncompleteParens = 1208,
  ListInParens = 1209,
  ParenClosesBracket = 1210,
  ParenMissing = 1211,
  RangeOutsideBrackets = 1212,
  Undeclared = 1213,
  BracketNotClosed = 1214,
  ParenNotClosed = 1215,
  EmptyExpression = 1216,
  SumVariableUndeclared = 1217,
  SumOutsideDotExpression = 1218,
  SymbolExpected = 1298,  // the symbol
  IdentifierExpected = 1299,

  // Constants, selectors and arguments
  NameNotConstant = 1402,
  ConstantExpected = 1403,
  SignedNonNumber = 1404,
  TooManyResultArguments = 1407,
  SetElementsDiffer = 1408,
  ArgumentsAfterValue = 1409,
  ArgumentsAfterResult = 1410,
  ProcedureAsValue = 1411,
  FunctionAsStatement = 1412,
  NotPointerOrFile = 1413,
  NotARecord = 1414,
  NoSuchField = 1415,
  IndexedNonVariable = 1416,
  NotAnArray = 1417,
  OpaqueType = 1420,  // the type
  StandardRoutineAsArgument = 1421,
  TooManyArguments = 1422,

  // Indexed variables
  BoundNotConstant = 1501,
  IndexNotInteger = 1502,
  IndexType = 1503,
  TooManyIndices = 1504,
  IndexMissing = 1505,
  IndexAfterStaticSubarray = 1506,
  TooManyWholeDimensions = 1507,

  // Types, standard routines and assignment
  NotOrdinal = 1601,  // the type
  ArgumentNotVariable = 1602,
  ScalpLengthsDiffer = 1603,
  DimensionNotConstant = 1604,
  NoSuchDimension = 1605,
  BoundOfNonVariable = 1606,
  OperandTypes = 1607,  // a plural "s" or a blank, then the types and the operator
  FileAssignment = 1608,
  FunctionNeedsArguments = 1610,   // the function
  FunctionArgumentTypes = 1611,    // a plural "s" or a blank, then the types; so too from 1613 on
  ProcedureNeedsArguments = 1612,  // the procedure
  ProcedureArgumentTypes = 1613,
  ReadArgumentTypes = 1614,
  ReadlnArgumentTypes = 1615,
  WriteArgumentTypes = 1616,
  WritelnArgumentTypes = 1617,

  SymbolsSkipped = 1701,

  // #-expressions
  DotVariableType = 2001,
  DotNested = 2002,
  DotIllegalSymbol = 2003,
  DotConstantType = 2004,
  DotTooManyArguments = 2005,
  DotArgumentType = 2006,
  DotMatrixExpected = 2007,
  DotVectorExpected = 2008,
  DotArgumentStructures = 2009,
  DotLoopVariableReused = 2010,
  DotResultType = 2011,
  DotResultStructure = 2012,
  DotOperandStructures = 2013,
  DotAccumulatorFactor = 2014,
  DotFactorStructures = 2015,
  DotIntegerAssignmentExpected = 2016,
  DotAssignmentTypes = 2017,
  DotVariableExpected = 2018,
  DotInvalidOperand = 2019,
  DotFunctionOrVariableExpected = 2020,
  DotVariableBaseType = 2021,
  DotVariableStructure = 2022,
  DotDirectionExpected = 2023,
  DotArgumentsMissing = 2024,
  DotSyntax = 2025,
  DotIntegerExpected = 2026,

  // Interface files
  OperatorNameNotExportable = 4101,    // the operator
  InterfaceNameUnknown = 4102,         // the name or code
  OperatorPriorityDiffers = 4103,      // the operator
  PointerTargetNotInInterface = 4104,  // the module and the type
  ModuleOutOfDate = 4105,              // the module
  InterfaceFormatOutOfDate = 4106,
  ModuleHadErrors = 4107,  // the module

  IntegerTooLarge = 5001,
  UnexpectedEndOfSource = 5002,

  // Redeclarations and overloading; the text is the name
  RoutineHidesOtherKind = 5204,
  FunctionNamedLikeProcedure = 5205,
  ProcedureNamedLikeFunction = 5206,
  RoutineRedeclared = 5207,
  ForwardResultDiffers = 5208,
  Redeclared = 5209,
  AmbiguousCall = 5210,  // no text
  ForwardWithoutBody = 5211,
  LabelNotPlaced = 5212,  // no text
  OperatorRedeclared = 5301,
  AmbiguousOperator = 5302,  // no text
  ForwardOperatorWithoutBody = 5303,

  // The lexer
  FractionDigitExpected = 8001,
  ExponentDigitExpected = 8002,
  StringNotClosed = 8003,
  IllegalCharacter = 8004,  // its code

  // Checks of interface files; the text says what was found
  InterfaceSyntax = 9451,
  InterfaceVariantElement = 9452,  // the kind of node and its code
  InterfaceOperatorAsType = 9453,  // no text
  InterfaceTypeNode = 9454,
  InterfaceUnexpectedPart = 9455,
  InterfaceVariantSyntax = 9456,  // no text
  InterfaceUnexpectedByte = 9457,
  InterfaceEndMissing = 9458,

  // Checks of the compiler itself; the text is the routine or the kind of node
  UntypableNode = 9012,
  KindWithoutEntry = 9503,
  NodeWithoutFather = 9506,
  NullNode = 9512,
  NodeHasFather = 9517,
  NodeHasRightSon = 9518,
  NodeHasLeftSon = 9519,
  NotSonOfFather = 9520,
  DeleteWithTwoSons = 9523,
  LeftSonReplaced = 9527,
  NoneName = 9528,
  NoNameSlot = 9530,
  NoEntrySlot = 9531,
  NoValueSlot = 9534,
  NoTextSlot = 9535,
  NotAnIntegerConstant = 9550,  // no text
  TemporaryWithoutName = 9552,
  AuxiliaryOutsideRoutine = 9553,
  RightSonReplaced = 9556,
  NoLeftSlot = 9558,
  DesignatorWithoutEntry = 9623,

  // Fatal conditions
  OutOfMemory = 30000,
  WriteFailed = 30001,          // the file
  TemporaryFileFailed = 30002,  // no text
  InterfaceNotFound = 30003,    // the module
  TooManyGeneratedNames = 30004,
};

}  // namespace korc
