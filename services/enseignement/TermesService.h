#pragma once

// The words the teaching-service operations use, answered by the service table and the
// grading and group queries: the parent and top of a service, its class parts and
// sub-services, its teachers, its identity, its levels and its shape. Holds no data.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

class TBaseXi;
class TRequetesGroupe;
class TRequetesServiceNotation;

inline bool ContientNumero(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

// The four shapes a row may take; Incoherente for any other.
enum class TypeFormeService : uint8_t {
  ServiceDeClasse,
  ServiceDeGroupe,
  PartieDeClasse,
  SousService,
  Incoherente
};

class TTermesService {
 public:
  // The base's tables and queries, kept for the object's life.
  explicit TTermesService(TBaseXi& ABase);

  TXiService& Services() const { return FServices; }
  TRequetesServiceNotation& Notation() const { return FNotation; }
  TRequetesGroupe& Groupes() const { return FGroupes; }

  bool Existe(uint32_t AService) const { return FServices.ArticleExiste(AService); }
  const TypeService& Ligne(uint32_t AService) const { return FServices.Donnees(AService); }

  // The row its parent Ident names, the service itself for a root; 0 when missing.
  uint32_t Pere(uint32_t AService) const { return FServices.GetServicePere(AService); }
  // The parent, or the parent's parent when the parent is not a root.
  uint32_t Sommet(uint32_t AService) const;
  bool EstRacine(uint32_t AService) const { return Existe(AService) && Pere(AService) == AService; }
  // A child of its parent's own genre: the share in one class of a group service or of its
  // sub-service.
  bool EstPartieDeClasse(uint32_t AService) const;
  // Children of the service's own genre, itself left out (ascending).
  std::vector<uint32_t> PartiesDeClasse(uint32_t AService) const;
  // GS_SousMatiere children; for a class part, the parts in its class of the sub-services of
  // its group service.
  std::vector<uint32_t> SousServices(uint32_t AService) const;
  // Every row whose parent it is, itself left out (ascending).
  std::vector<uint32_t> Enfants(uint32_t AService) const {
    return FServices.ListerEnfants(AService);
  }
  // The responsible teacher, co-teachers and, for a sub-service, its top's team (ascending).
  std::vector<uint32_t> Professeurs(uint32_t AService) const;
  // The row with that identity, 0 when none.
  uint32_t ParIdentite(const TypeService& AService) const;
  // The class's level or the levels of the group's classes (ascending).
  std::vector<uint32_t> Niveaux(uint32_t AService) const;
  uint32_t MetaMatiere(uint32_t AService) const { return FServices.GetMetaMatiere(AService); }
  TypeFormeService Forme(uint32_t AService) const;

 private:
  TXiService& FServices;
  TRequetesServiceNotation& FNotation;
  TRequetesGroupe& FGroupes;
};

}  // namespace calvane
