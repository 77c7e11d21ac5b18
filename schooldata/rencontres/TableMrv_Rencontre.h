#pragma once

// Meetings between a teacher and the family of a pupil in a meeting session. A new
// meeting is still to be placed, outside the day (1440), and extracted. Places
// and lengths are minutes of the session's day.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/parametres/TypesParametres.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiEleve;
class TXiProfesseur;
class TXiSessionRencontre;

struct TypeRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t RaisonEchec = 0;
  uint32_t Place = 1440;
  uint32_t Duree = 5;
  int32_t NonUrgence = 0;
  bool ValidationVoeuEleve = false;
  bool ValidationVoeuProf = false;
  TypeEtatCours Etat = APoser;
  TypeVoeuRencontre VoeuEleve = Souhaite;
  TypeVoeuRencontre VoeuProfesseur = Souhaite;
  bool EstExtraite = true;
  bool EstIndispensable = true;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRencontre, (),
                      (Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec,
                       Place, Duree, NonUrgence, ValidationVoeuEleve, ValidationVoeuProf, Etat,
                       VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable, CreationManuelle))

// How little a meeting is urged by the teacher's and the family's wishes: 0
// for two indispensable wishes, 7 when either wants no meeting.
int32_t NonUrgenceDeVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);

class TXiRencontre : public TXiMrv<TypeRencontre> {
  CALVANE_CLASSE(TXiRencontre, TXiMrv<TypeRencontre>)

 public:
  static std::unique_ptr<TXiRencontre> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRencontre(TXiSessionRencontre& ASessions, TXiEleve& AEleves, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  // The empty teacher never holds a meeting.
  void DeclarerValeursInterdites() override;
  // The empty teacher, so that a meeting cannot be stored before a real
  // teacher is set.
  void InitialiserNouvelArticle(TypeRencontre& AArticle) const override;

  // Over every session.
  std::vector<uint32_t> RencontresDEleve(uint32_t AEleve);
  std::vector<uint32_t> RencontresDeProfesseur(uint32_t AProfesseur);
  // In the order the planner takes them: extracted first, then by state,
  // then the most urgent first.
  std::vector<uint32_t> RencontresDeSession(uint32_t ASession);
  // Restricted to the teacher unless AProfesseur is 0.
  std::vector<uint32_t> RencontresDeSessionEtEleve(uint32_t ASession, uint32_t AEleve,
                                                   uint32_t AProfesseur);
  std::vector<uint32_t> RencontresDEleveDansSession(uint32_t AEleve, uint32_t ASession);
  std::vector<uint32_t> RencontresDeProfesseurDansSession(uint32_t AProfesseur, uint32_t ASession);
  // In increasing number.
  std::vector<uint32_t> SessionsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> SessionsDEleve(uint32_t AEleve);
  // Raises when the meeting or its session is missing.
  TDateTime JourDeRencontre(uint32_t ARencontre) const;
  // 0 when missing.
  uint32_t ProfesseurDeRencontre(uint32_t ARencontre) const;
  // Raises when missing.
  int32_t NonUrgenceDeRencontre(uint32_t ARencontre) const;
  // Started at minute AMinute, the meeting would end after the next full hour.
  bool DepasseHeure(uint32_t ARencontre, uint32_t AMinute) const;
  // Placed and not wholly within [APremiere, ADerniere].
  bool PlaceeHorsIntervalle(uint32_t ARencontre, uint32_t APremiere, uint32_t ADerniere) const;
  int32_t NombreRencontresIndispensables() const;

 private:
  std::vector<uint32_t> SessionsDistinctes(const std::vector<uint32_t>& ARencontres) const;

  TXiSessionRencontre& FSessions;
  TXiEleve& FEleves;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexSession;
  TIndex* FIndexEleve;
  TIndex* FIndexProfesseur;
  TIndex* FIndexOrdreSession;
};

}  // namespace calvane
