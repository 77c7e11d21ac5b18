#pragma once

// Which services the services' table names as some service's parent or as the service some
// service is attached to, read from the table in one walk and kept across computations of
// averages: a computation over a class prepares each of its services' averages with the
// sub-services and attached services it reads, which a descent of two of the table's indexes
// costs for each service even when, as most often, it has none. Laid out again at the next need
// once the table's change count moves (every creation, change and deletion of a row, every
// rollback adds one). Main thread only.

#include <cstdint>
#include <vector>

namespace calvane {

class TXiService;

class TParentesDesServicesRetenues {
 public:
  // Whether the layout was made from the table's rows as they are now.
  bool AJour(const TXiService& AServices) const;
  // Walks the table's rows once.
  void Disposer(const TXiService& AServices);
  // False when the service has neither sub-services (TXiService::ListerServicesDeSousMatiere,
  // followed down) nor services attached to it (TXiService::ListerServicesRattachesA), while AJour
  // holds; true when it may have some: a service of a class and a group, whose sub-services are
  // its group's service's, one whose identifier no other row names or two rows hold, and one
  // that does not exist are told to the look-ups.
  bool PeutEnAvoir(const TXiService& AServices, uint32_t AService) const;
  // How many times the table was laid out.
  size_t Dispositions() const { return FDispositions; }

 private:
  const TXiService* FTable = nullptr;
  uint64_t FChangements = 0;
  size_t FDispositions = 0;
  // In increasing order: the identifiers that a row names as its parent (its own only for a
  // sub-subject's service, which its own look-up of sub-services finds) or as the service it is
  // attached to, and those that two rows or more hold.
  std::vector<uint32_t> FNommes;
};

}  // namespace calvane
