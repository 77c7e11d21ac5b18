#pragma once

// What the tables ask of the teacher service of the school base, found in
// the base's list of service proxies.

#include <cstdint>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/Duree.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

struct IServiceProfesseur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EC6B8085-A288-4704-8259-1B63EF9B8D09}");
  // Relates the teacher to a discipline, which brings him those hours.
  virtual void AjouterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                                 const TypeDuree& AApportHoraire, uint32_t& ANumeroCree) = 0;
  // Creates a teacher with every field of the row, and its default login
  // accounts and constraints.
  virtual void CreerAvecInfosCompletAvecAuthEtContraintesDef(const TypeProfesseur& AProfesseur,
                                                             uint32_t& ANumeroCree) = 0;
  // Sets the teacher's grade-book password, given enciphered.
  virtual void ModifierMotDePasseDalvarin(uint32_t ANumeroProfesseur,
                                          const TypeMotDePasseChiffre& AMotDePasse,
                                          bool AMasquerLeMot) = 0;
};

}  // namespace calvane
