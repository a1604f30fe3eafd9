/*
 * Fills in the two rule tables that the shared driving code branches on. OwnObjects tells the
 * games apart by a table's address, so a copy with equal values would match nothing.
 */
#include "game/minigames/taxi/DrivingRules.h"

namespace Velmora::Game::Driving {

// | point                         | Taxi | TaxiToPark |
const DrivingRules DrivingRules::Taxi{
    .scene = "Taxi",
    .emitOnPlayStart = false,
    .emissionEndsWhenDisabled = true,
    .queueNeedsEnabled = true,
    .gameOverHidesInGameUI = true,
    .plaqueAds = false,
};

const DrivingRules DrivingRules::TaxiToPark{
    .scene = "TaxiToPark",
    .emitOnPlayStart = true,
    .emissionEndsWhenDisabled = false,
    .queueNeedsEnabled = false,
    .gameOverHidesInGameUI = false,
    .plaqueAds = true,
};

}  // namespace Velmora::Game::Driving
