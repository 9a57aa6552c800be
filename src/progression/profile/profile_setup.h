#pragma once

namespace quenvald {

class DatabaseConfig;
class GearRegistry;
class PlayerProfile;

// Gives an empty profile the catalog's start kit: balances, the hero, equipped gear and full refills.
void CreateNewPlayer(PlayerProfile& profile, GearRegistry& gearRegistry, const DatabaseConfig& catalog);

// Makes a loaded profile playable with a catalog that it may not have been written for. Records that the catalog does
// not know stay as they are, for the day it knows them again; what the game cannot do without gets its default; a
// number out of range is brought into it; everything else is kept.
void FitProfileToCatalog(PlayerProfile& profile, const DatabaseConfig& catalog);

}  // namespace quenvald
