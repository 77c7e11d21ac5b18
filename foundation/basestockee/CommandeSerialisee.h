#pragma once

#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// What is done with a serialised command once its transaction commits.
enum class TypeActionCommandeSerialisee : uint8_t {
  ACS_EcritureDansFichier = 0,  // written into the base file
  ACS_DiffusionClient = 1,      // broadcast to the clients
};
using TypeActionsCommandeSerialisee =
    TEnsemble<TypeActionCommandeSerialisee, TypeActionCommandeSerialisee::ACS_EcritureDansFichier,
              TypeActionCommandeSerialisee::ACS_DiffusionClient>;

// One modification command as its bytes, kept by a transaction until commit.
struct TypeCommandeSerialisee {
  std::vector<uint8_t> Flux;
  TypeActionsCommandeSerialisee Actions;
};

}  // namespace calvane
