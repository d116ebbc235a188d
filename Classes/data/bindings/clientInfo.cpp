/*
 * Defines the globals declared in clientInfo.h: one element each, except g_effectPlay, which has
 * six.
 */
#include "data/bindings/clientInfo.h"

generalSelectInfo g_GeneralSelectInfo[1];
generalClientInfo g_GeneralClientInfo[1];
equipClientInfo g_EquipClientInfo[1];
formationClientInfo g_FormaionInfo[1];
skillClientInfo g_SkillInfo[1];
luaLogFileDir g_LualogFileDir[1];
effectAction g_effectAction[1];
effectSprite g_effectSprite[1];
effectPlay g_effectPlay[6];
actionDelay g_actionDelay[1];
suitClientInfo g_SuitClientInfo[1];
