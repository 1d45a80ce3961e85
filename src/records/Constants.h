/*
 * Gives the program one set of codes for channels, modes, lamps, flags and requests. Some also
 * reach the configuration file: channel numbers and display options are stored as numbers, view
 * and mode as words, so changing a stored number changes the meaning of files already written.
 */
#pragma once
// Shared constants of the whole program.

#include <QtGlobal>

// Marks a panel without a channel and is also the highest number the configuration reader accepts;
// an output set to it is not Active.
inline constexpr qint16 UndefinedChannel = 16383;
// Hours end at 23, so this text can't equal a real time of day.
inline constexpr const char* UnsetTime = "24:00:00";

inline constexpr qint16 DisplayDestinationLabel = 0;
inline constexpr qint16 DisplayActiveSource = 1;
inline constexpr qint16 DisplayCustomLabel = 2;

inline constexpr qint16 ProgramModeOutput = 0;
inline constexpr qint16 ProgramModeShow = 1;

inline constexpr quint8 DefaultViewNormal = 0;
inline constexpr quint8 DefaultViewLarge = 1;

inline constexpr qint16 ChannelSelectShowOutputs = 1;
inline constexpr qint16 ChannelSelectStudioSources = 2;
inline constexpr qint16 ChannelSelectSilenceOutputs = 3;

inline constexpr qint16 AlarmStateNormal = 0;
inline constexpr qint16 AlarmStateCancelled = 1;

inline constexpr quint8 RoleFree = 0;
inline constexpr quint8 RoleDownlink = 1;
inline constexpr quint8 RoleStudioBase = 2;

inline constexpr qint16 ThresholdZeroDb = 1024;

// Lamp colours, stored blue-green-red.
inline constexpr quint32 LampGrey = 0xE0E0E0;
inline constexpr quint32 LampGreen = 0x00FF00;
// Red is the lowest byte here, so 0x0000FF is red, not blue.
inline constexpr quint32 LampRed = 0x0000FF;
inline constexpr quint32 LampYellow = 0x00FFFF;
inline constexpr quint32 LampCyan = 0xFFFF00;

// 16-bit flags.
inline constexpr qint16 FlagTrue = -1;
// FlagTrue has all 16 bits set, so inverting it bitwise gives 0.
inline constexpr qint16 FlagFalse = 0;

// Crosspoint change levels.
inline constexpr qint16 LevelRoute = 4;
inline constexpr qint16 LevelClear = 0;
// 68 is 64 + 4, the release level plus the bit of LevelRoute.
inline constexpr qint16 LevelLatchRelay = 68;
inline constexpr qint16 LevelReleaseRelay = 64;

// Request types.
inline constexpr int ReqTypePassword = 1;
inline constexpr int ReqTypeCrosspointMap = 7;
inline constexpr int ReqTypeInputNames = 8;
inline constexpr int ReqTypeOutputNames = 9;
inline constexpr int ReqTypeRelayStates = 16;
inline constexpr int ReqTypeOptoNames = 24;
inline constexpr int ReqTypeRelayNames = 25;
inline constexpr int ReqTypeSilenceConfig = 90;
inline constexpr int ReqTypeSilenceStatus = 91;

inline constexpr const char* ProgramCaption = "ZAL Quellmark Monitor";
inline constexpr const char* VersionText = "Version: 02.00.0011 - 05/16/2025";
