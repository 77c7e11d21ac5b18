#pragma once

// The school-life services of the kept demonstration base, made over it once and listed in it
// as the data server lists its own: the pupils' absences, their lateness, their follow-ups and
// their infirmary visits. An entry changes the base through them; the packets of the commands
// that tell the clients what changed in those tables are taken by comparing the tables before
// and after it.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace calvane {

struct IServiceAbsenceEleve;
struct IServicePassageInfirmerie;
struct IServiceRetard;
struct IServiceSuiviAbsenceRetard;
class TXiClientServeur_;

// The absence service of the kept base; null before its image was made.
IServiceAbsenceEleve* ServiceAbsenceEleveDemo();

// The lateness service of the kept base; null before its image was made.
IServiceRetard* ServiceRetardDemo();

// The follow-up service of the kept base; null before its image was made.
IServiceSuiviAbsenceRetard* ServiceSuiviAbsenceRetardDemo();

// The infirmary-visit service of the kept base; null before its image was made.
IServicePassageInfirmerie* ServicePassageInfirmerieDemo();

// The rows of the absence, lateness, follow-up, canteen-absence and infirmary-visit tables when
// made, by Ident.
class TChangementsVieScolaireDemo {
 public:
  TChangementsVieScolaireDemo();

  // The commands of what changed since: deletions (follow-ups, meals and visits first,
  // latenesses last), then creations and modifications (absences and latenesses first);
  // nothing when the image cannot tell an absence's or a lateness's change.
  std::optional<std::vector<std::vector<uint8_t>>> Commandes() const;

 private:
  struct TLigneAvant {
    std::vector<uint8_t> Suppression;
    std::vector<uint8_t> Modification;
  };
  struct TTableAvant {
    TXiClientServeur_* Table = nullptr;
    std::map<uint32_t, TLigneAvant> Lignes;
  };
  static TTableAvant Releve(TXiClientServeur_* ATable);
  // False when a change of the table cannot be written.
  static bool AjouterSuppressions(const TTableAvant& AAvant,
                                  std::vector<std::vector<uint8_t>>& ACommandes);
  static bool AjouterCreationsEtModifications(const TTableAvant& AAvant,
                                              std::vector<std::vector<uint8_t>>& ACommandes);

  TTableAvant FAbsences;
  TTableAvant FRetards;
  TTableAvant FSuivis;
  TTableAvant FRepas;
  TTableAvant FPassages;
};

}  // namespace calvane
