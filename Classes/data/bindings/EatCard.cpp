/*
 * Storage for the material-card list the level-up screens hand to scripts.
 */
#include "data/bindings/EatCard.h"

EatCard g_EatCard[90];
