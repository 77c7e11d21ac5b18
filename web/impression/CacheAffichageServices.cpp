/*
 * Keeps figures that are costly to work out and are asked for again with the same inputs. The
 * ranks come from sorting a table once and numbering its rows, and the other figures are stored in
 * maps under the full set of arguments they depend on. Some figures are built from others: the
 * group services point into the kept pupil sets, and the graded assessment count draws on both the
 * class's pupils and the service's assessments. Nothing is removed or recomputed here, so a change
 * in the base does not show until the object is replaced.
 */
#include "web/impression/CacheAffichageServices.h"

#include <algorithm>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The rows by their key, then by number where keys are equal.
template <class Table, class Cle>
std::vector<uint32_t> NumerosParNom(Table& ATable, Cle ACle) {
  // Sorting pairs compares the key first and the number second, which makes the order the same at
  // each run even for rows with equal names. Keys compare byte by byte, so "Zoo" comes before
  // "art".
  std::vector<std::pair<std::string, uint32_t>> lignes;
  for (uint32_t numero : ATable.ListeNumeros())
    lignes.emplace_back(ACle(ATable.Donnees(numero)), numero);
  std::sort(lignes.begin(), lignes.end());
  std::vector<uint32_t> numeros;
  numeros.reserve(lignes.size());
  for (const auto& ligne : lignes) numeros.push_back(ligne.second);
  return numeros;
}

// Ranks start at 1, which leaves 0 for "no row": both number 0 and a number missing from the table
// give 0. The map is filled at the first non-zero request and ACle is not used after that, so one
// map must always be given the same table and key.
template <class Table, class Cle>
uint32_t RangParNom(std::map<uint32_t, uint32_t>& ARangs, Table& ATable, uint32_t ANumero,
                    Cle ACle) {
  if (ANumero == 0) return 0;
  if (ARangs.empty()) {
    const std::vector<uint32_t> numeros = NumerosParNom(ATable, ACle);
    // For sorted numbers 8, 3, 5 the map becomes 8 to 1, 3 to 2 and 5 to 3.
    for (size_t i = 0; i < numeros.size(); ++i) ARangs[numeros[i]] = static_cast<uint32_t>(i + 1);
  }
  auto trouve = ARangs.find(ANumero);
  return trouve == ARangs.end() ? 0 : trouve->second;
}

// The value kept under ACle, computed by ACalculer the first time.
template <class Cle, class Valeur, class Calcul>
const Valeur& Retenir(std::map<Cle, Valeur>& AValeurs, const Cle& ACle, Calcul ACalculer) {
  auto trouve = AValeurs.find(ACle);
  // The value is computed before it is inserted, so a calculation that throws leaves no entry and
  // the next request tries again.
  if (trouve == AValeurs.end()) trouve = AValeurs.emplace(ACle, ACalculer()).first;
  return trouve->second;
}

}  // namespace

// Unlike the other ranks, this one is read from an index held by the table, so no map is kept for
// it. A missing index or a negative rank gives 0.
uint32_t TRangsAffichageServices::Matiere(uint32_t AMatiere) {
  if (AMatiere == 0) return 0;
  auto* index = TableDeBase<TXiMatiere>(FBase).IndexLibelleCode();
  return index ? static_cast<uint32_t>(std::max(index->RangDeNumero(AMatiere), 0)) : 0;
}

uint32_t TRangsAffichageServices::SousMatiere(uint32_t ASousMatiere) {
  return RangParNom(FSousMatieres, TableDeBase<TXiSousMatiere>(FBase), ASousMatiere,
                    [](const TypeSousMatiere& ALigne) {
                      // The parent subject's number leads, which keeps the sub-subjects of one
                      // parent together. The low separator stops numbers from running into labels:
                      // those of parent 1 come before those of parent 12 whatever their labels.
                      return std::to_string(ALigne.NumeroMatiereMere) + '\x01' + ALigne.Libelle;
                    });
}

uint32_t TRangsAffichageServices::SurMatiere(uint32_t ASurMatiere) {
  return RangParNom(FSurMatieres, TableDeBase<TXiSurMatiere>(FBase), ASurMatiere,
                    [](const TypeSurMatiere& ALigne) { return ALigne.Libelle; });
}

uint32_t TRangsAffichageServices::Classe(uint32_t AClasse) {
  return RangParNom(FClasses, TableDeBase<TXiClasse>(FBase), AClasse,
                    [](const TypeClasse& ALigne) { return ALigne.Nom; });
}

uint32_t TRangsAffichageServices::Groupe(uint32_t AGroupe) {
  return RangParNom(FGroupes, TableDeBase<TXiGroupe>(FBase), AGroupe,
                    [](const TypeGroupe& ALigne) { return ALigne.NomCALVANE; });
}

std::string CleRangProfesseur(const TypeProfesseur& AProfesseur) {
  // The separator sorts below a space and below letters, so the name "Le" comes before "Le Roux"
  // whatever the first names are. Plain joining would put "Le Roux" ahead of "Le" followed by
  // "Zoe".
  return AProfesseur.Nom + '\x01' + AProfesseur.Prenom;
}

std::vector<uint32_t> ProfesseursParRang(TXiProfesseur& AProfesseurs) {
  // Must use the same key and the same sort as the Professeur rank, otherwise a rank would no
  // longer point to its teacher in this list.
  return NumerosParNom(AProfesseurs, &CleRangProfesseur);
}

uint32_t TRangsAffichageServices::Professeur(uint32_t AProfesseur) {
  return RangParNom(FProfesseurs, TableDeBase<TXiProfesseur>(FBase), AProfesseur,
                    &CleRangProfesseur);
}

const TypeEnsembleCardinal& TCacheAffichageServices::ElevesDuService(uint32_t AService,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  // The dates are part of the key as given, so the same days with another time of day make a
  // separate entry.
  return Retenir(FElevesDesServices, {AService, ADebut, AFin}, [&] {
    return FBase.Requetes<TRequetesServiceNotation>()->ListerElevesDuService(AService, ADebut,
                                                                             AFin);
  });
}

const TypeEnsembleCardinal& TCacheAffichageServices::ElevesDeClasse(uint32_t AClasse,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin) {
  return Retenir(FElevesDesClasses, {AClasse, ADebut, AFin}, [&] {
    return FBase.Requetes<TRequetesEleve>()->ElevesDeClasse(AClasse, false, ADebut, AFin);
  });
}

const TCacheAffichageServices::TypeServicesDeGroupe& TCacheAffichageServices::ServicesDeGroupe(
    TDateTime ADebut, TDateTime AFin) {
  // Each set is obtained through ElevesDuService, which also keeps it for direct requests. The
  // list holds the addresses of those map entries, so FElevesDesServices must not lose entries
  // while the list is in use.
  return Retenir(FServicesDeGroupe, {ADebut, AFin}, [&] {
    auto& services = TableDeBase<TXiService>(FBase);
    TypeServicesDeGroupe liste;
    for (uint32_t service : services.ListeNumeros())
      if (services.EstUnServiceDeGroupe(service) && services.GetGroupe(service) != 0)
        liste.emplace_back(service, &ElevesDuService(service, ADebut, AFin));
    return liste;
  });
}

const std::vector<uint32_t>& TCacheAffichageServices::DevoirsDuService(uint32_t AService,
                                                                       uint32_t APeriode) {
  return Retenir(FDevoirsDesServices, {AService, APeriode}, [&] {
    auto& liens = TableDeBase<TXiRelationDevoirService>(FBase);
    std::vector<uint32_t> devoirs;
    for (uint32_t lien : liens.ListerRelationsDuService(AService)) {
      const auto& ligne = liens.Donnees(lien);
      // An assessment may count for two periods. With principal period 2 and secondary period 5 it
      // is listed for 2, for 5 and for 0, and once at most per relation, even if both periods are
      // the same.
      if (APeriode == 0 || ligne.NumeroPeriodeNotationPrincipale == APeriode ||
          ligne.NumeroPeriodeNotationSecondaire == APeriode)
        devoirs.push_back(ligne.NumeroDevoir);
    }
    return devoirs;
  });
}

uint32_t TCacheAffichageServices::DevoirsNotesDeClasse(uint32_t AService, uint32_t APeriode,
                                                       uint32_t AClasse, TDateTime ADebut,
                                                       TDateTime AFin) {
  return Retenir(FDevoirsNotesDeClasse, {AService, APeriode, AClasse, ADebut, AFin}, [&] {
    auto& notes = TableDeBase<TXiNoteDEleve>(FBase);
    // This reference stays valid while DevoirsDuService adds entries below, because that goes to
    // another map and map entries do not move.
    const TypeEnsembleCardinal& eleves = ElevesDeClasse(AClasse, ADebut, AFin);
    uint32_t nombre = 0;
    for (uint32_t devoir : DevoirsDuService(AService, APeriode)) {
      const std::vector<uint32_t> notees = notes.ListerElevesDuDevoir(devoir);
      // An assessment adds 1 at most, however many pupils it grades. If pupils 4 and 7 are graded
      // and the class holds 7 and 9, it counts once; if only 4 is graded, it adds nothing.
      nombre += std::any_of(notees.begin(), notees.end(),
                            [&eleves](uint32_t AEleve) { return eleves.Contains(AEleve); })
                    ? 1
                    : 0;
    }
    return nombre;
  });
}

}  // namespace calvane
