#pragma once

// The names the system gives by itself to class parts, partitions and groups: weighted
// fragments fitted to a maximum length, patterns whose last two characters ask for a number
// ("&#") or a capital letter ("&&"), and the loop that makes a name unique. Lengths count
// UTF-16 code units, as the names are stored. Plain procedures over the in-memory base.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/groupes/EnsemblesRessources.h"

namespace calvane {

class TBaseXi;

class ENommagePartie : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(ENommagePartie, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class ENommageRessource : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(ENommageRessource, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

struct TypeFragment {
  std::string Str;
  // The length below which the fragment is never shortened.
  int32_t Min = 0;
  // The order in which fragments are shortened; -1: never.
  int32_t PrioriteTroncage = -1;
};

TypeFragment CreerFragment(std::string ATexte, int32_t AMin, int32_t APrioriteTroncage);
// The fragments end to end, shortened by priority until they fit (unless they cannot).
std::string AjusterFragments(int32_t ALongueurMax, std::vector<TypeFragment> AFragments);
// The prefix and the marker ("&#", "&&" or empty) of a pattern.
void DecouperPatron(const std::string& APatron, TypeFragment& APrefixe, TypeFragment& AMarqueur);
// The candidate of try ACompteur (-1: no suffix); ABase takes a "_" at try 1.
std::string Desambiguiser(std::string& ABase, int32_t ACompteur, bool ANumerique,
                          int32_t ALongueurMax);
// A name of the pattern that no part of the partition has yet.
std::string NomPartieUnique(TBaseXi& ABase, const std::string& APatron, uint32_t AClasse,
                            uint32_t APartition);
// A new partition of the class under the name, numbered until free there (12 characters at
// most); the partition service's refusal of a name counts as a try.
uint32_t CreerPartitionNommee(TBaseXi& ABase, const std::string& ANom, uint32_t AClasse,
                              TypeGenreGenerationAutomatiquePartie AGenre, bool AGAEV);
std::string CodeCourtMatiere(TBaseXi& ABase, uint32_t AMatiere);
std::string LibelleCourtMatiere(TBaseXi& ABase, uint32_t AMatiere);
// The part-name pattern of a part generated as AGenre in the class.
std::string ProposerNomPartie(TBaseXi& ABase, uint32_t AClasse,
                              TypeGenreGenerationAutomatiquePartie AGenre,
                              const std::string& ATexte, bool AUtiliserLibelle, uint32_t AMatiere);

// The proposed name of the group of a course's student resources.
class TFactNomGroupes {
 public:
  // The pattern in upper case; it may end with a marker.
  static void ProposerNomGroupe(TBaseXi& ABase, const TypeEnsemblesRessources& ARessources,
                                std::string& ANom, const std::string& AStrMatiere);

 private:
  TFactNomGroupes(TBaseXi& ABase, const TypeEnsemblesRessources& ARessources)
      : FBase(ABase), FRessources(ARessources) {}
  std::string Composer();
  // The classes of the resources, then those of their parts.
  std::vector<uint32_t> ClassesConcernees() const;

  TBaseXi& FBase;
  bool FSansMatiere = false;
  TypeEnsemblesRessources FRessources;
  std::string FChaineCommuneParDefaut;
  std::string FStrCodeMatiere;
};

void EnregistrerExceptionsNommagePartie();

}  // namespace calvane
