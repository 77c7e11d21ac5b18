#pragma once

// The texts about a pupil: the name in every layout, with the second and
// third first names and the formatted first name.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/visu/AdresseIndividuVisu.h"

namespace calvane {

class TParametresAnnee;
class TRequetesEleve;
class TRequetesVisuCivilite;
class TRequetesVisuClasse;
class TXiClasseHistorique;
class TXiExamenScolaire;
class TRequetesVisuRegimes;
class TRequetesVisuVille;
class TXiEleve;
class TXiMEF;
class TXiMatiere;
class TXiRelationMatiereEleve;
struct TypeEleve;

// What the pupil formatter reads besides the pupils and civilities; without them those texts
// are empty.
struct TSourcesEleveVisu {
  const TRequetesVisuVille* Villes = nullptr;
  const TRequetesVisuRegimes* Regimes = nullptr;
  TXiMEF* MEF = nullptr;
  TXiRelationMatiereEleve* RelationsMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  // For the class of a given year.
  const TParametresAnnee* Annee = nullptr;
  TRequetesEleve* RequetesEleves = nullptr;
  const TRequetesVisuClasse* VisuClasses = nullptr;
  TXiClasseHistorique* ClassesHistoriques = nullptr;
  TXiExamenScolaire* Examens = nullptr;
};

class TRequetesVisuEleve : public TRequetesVisu, public TAdresseIndividuVisu {
  CALVANE_CLASSE(TRequetesVisuEleve, TRequetesVisu)
  CALVANE_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuEleve(TXiEleve& AEleves, const TRequetesVisuCivilite& ACivilites,
                     const TSourcesAdresseVisu& AAdresses = {},
                     const TSourcesEleveVisu& ASources = {})
      : TAdresseIndividuVisu(AAdresses),
        FEleves(AEleves),
        FCivilites(ACivilites),
        FSources(ASources) {}

  // Each text is empty for a number that designates no pupil.
  std::string Civilite(uint32_t ANumero) const override;
  // The name in the layout (a TypeModeNomEtPrenom value).
  std::string Nom(uint32_t ANumero, int32_t AMode) const override;
  std::string NomSelonMode(const TypeEleve& AEleve, int32_t AMode) const;
  // The first name as a first name is written ("Jean-Pierre"); empty without one.
  static std::string PremierPrenomFormatte(const TypeEleve& AEleve);

  // The mobile number in its form (0 as stored, 1 grouped, 2 grouped after the prefix) and the
  // e-mail address of the pupil's contact record.
  std::string TelephonePortable(uint32_t ANumero, int32_t AForme) const;
  std::string Email(uint32_t ANumero) const;
  // Empty without birth date.
  std::string DateNaissance(uint32_t ANumero) const;
  // The birth town and its department in brackets.
  std::string VilleNaissance(uint32_t ANumero) const;
  // The long label of the current regime.
  std::string Regime(uint32_t ANumero) const;
  // "Aucune", "de l'ASSR 1 et ASSR 2", "de l'ASSR 1" or "de l'ASSR 2".
  std::string AttestationsASSR(uint32_t ANumero) const;
  std::string AttestationPSC1(uint32_t ANumero) const;
  // The long label of the current MEF, or of the previous one when APrecedente.
  std::string LibelleMEF(uint32_t ANumero, bool APrecedente) const;
  // The labels of the subjects the pupil takes that year (a TypeGenreAnnee) from the rank
  // given on, by rank, joined by ", "; a missing subject gives an empty label.
  std::string MatieresDEleve(uint32_t ANumero, uint8_t AGenreAnnee, uint32_t AOrdreMinimum) const;
  // The short text of the pupil's exam; empty without one.
  std::string ExamenScolaire(uint32_t ANumero) const;
  // The previous class's name as stored.
  std::string ClassePrecedente(uint32_t ANumero) const;
  // The name of the pupil's class in the school year that starts in the calendar year
  // AAnnee: the current class, the stored previous class for the year before, else the class
  // or former class that the pupil's history holds for that year.
  std::string ClasseDeLAnnee(uint32_t ANumero, int32_t AAnnee) const;

 protected:
  uint32_t FicheDIndividu(uint32_t ANumero) const override;

 private:
  const TypeEleve* Ligne(uint32_t ANumero) const;

  TXiEleve& FEleves;
  const TRequetesVisuCivilite& FCivilites;
  TSourcesEleveVisu FSources;
};

void EnregistrerRequetesVisu_Eleve();

}  // namespace calvane
