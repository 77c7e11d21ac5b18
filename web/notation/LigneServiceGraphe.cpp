/*
 * Adds to a display table the line of one service for a result graph, then the lines of the
 * services it depends on. A line carries ranks to sort by, coefficients, counts and its parent's
 * ranks, all computed for the calculation period held by the TContexteNotation instance.
 * Visibility, activity in the period and grading genre can each stop a service before its line is
 * made. The table and the set of genres belong to the caller and build up from call to call, so
 * the order of the calls can change which lines appear.
 */
#include "web/notation/LigneServiceGraphe.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "printing/graphes/OptionsGrapheResultat.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// A coefficient equal to this value sets the matching "Plusieurs" flag of the line.
constexpr uint16_t KCoefficientVariable = 0xFFFF;
// Replaces a general coefficient of 0, or one that cannot be asked for because the base has no
// coefficient queries.
constexpr uint16_t KCoefficientUn = 256;

// A row's rank in its table's name order; 0 for no row.
template <class Table, class Cle>
uint32_t RangParNom(Table& ATable, uint32_t ANumero, Cle ACle) {
  // Ranks start at 1, which leaves 0 for no row. Pairs sort by key and then by number, so equal
  // names still get distinct, stable ranks: with (Anglais, 7), (Maths, 3) and (Maths, 5), row 5
  // has rank 3. Keys compare byte by byte, without regard to language, and the whole table is
  // sorted again at each call.
  if (ANumero == 0 || !ATable.ArticleExiste(ANumero)) return 0;
  std::vector<std::pair<std::string, uint32_t>> lignes;
  for (uint32_t numero : ATable.ListeNumeros())
    lignes.emplace_back(ACle(ATable.Donnees(numero)), numero);
  std::sort(lignes.begin(), lignes.end());
  const auto trouve = std::find_if(lignes.begin(), lignes.end(),
                                   [&](const auto& ALigne) { return ALigne.second == ANumero; });
  return static_cast<uint32_t>(trouve - lignes.begin() + 1);
}

// One object serves one call of AjouterLigneService, including the recursion of Ajouter to parent
// services; what must last longer is held by reference.
class TLigneGraphe {
 public:
  TLigneGraphe(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
               TXiAffichageService& ATable, bool AModeEleve, TypeEnsembleGenreNotation& AGenres)
      : FBase(ABase),
        FOptions(AOptions),
        FTable(ATable),
        FModeEleve(AModeEleve),
        FGenres(AGenres),
        FServices(TableDeBase<TXiService>(ABase)),
        FRequetes(*ABase.Requetes<TRequetesServiceNotation>()),
        FContexte(TContexteNotation::Instance().PeriodeNotationCalcul) {
    FDebut = FContexte.DateDebutNotation;
    FFin = FContexte.DateFinNotation;
    // The year replaces the context's dates when both are 0; a single 0 is kept as it is. These
    // dates bound the pupil list that Ajouter counts.
    if (FDebut == 0 && FFin == 0) {
      const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
      FDebut = annee.GetPremiereDate();
      FFin = annee.GetDerniereDate();
    }
  }

  void Ajouter(uint32_t AService, TypeGenreLigneGraphe AGenre);

 private:
  // A class number without a row gives Aucun, which callers then treat as a genre like the others.
  TypeGenreNotation GenreClasse(uint32_t AClasse) {
    auto& classes = TableDeBase<TXiClasse>(FBase);
    return classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).GenreNotation : Aucun;
  }
  // The classes the service is given to: its own, or its class shares'.
  std::vector<uint32_t> ClassesDuService(uint32_t AService);
  // Subjects take their rank from the table's existing index instead of RangParNom. A missing
  // index or a negative rank both come out as 0.
  uint32_t RangMatiere(uint32_t AMatiere) {
    if (AMatiere == 0) return 0;
    auto* index = TableDeBase<TXiMatiere>(FBase).IndexLibelleCode();
    return index ? static_cast<uint32_t>(std::max(index->RangDeNumero(AMatiere), 0)) : 0;
  }
  uint32_t RangClasse(uint32_t AClasse) {
    return RangParNom(TableDeBase<TXiClasse>(FBase), AClasse,
                      [](const TypeClasse& ALigne) { return ALigne.Nom; });
  }
  uint32_t RangGroupe(uint32_t AGroupe) {
    return RangParNom(TableDeBase<TXiGroupe>(FBase), AGroupe,
                      [](const TypeGroupe& ALigne) { return ALigne.NomCALVANE; });
  }
  // The \x01 between the names sorts below printable characters, so a surname comes before longer
  // ones that begin with it. Plain joining would put "ROYZoe" after "ROYERAnne", as Z follows E;
  // with the separator ROY comes first.
  uint32_t RangProfesseur(uint32_t AProfesseur) {
    return RangParNom(
        TableDeBase<TXiProfesseur>(FBase), AProfesseur,
        [](const TypeProfesseur& ALigne) { return ALigne.Nom + '\x01' + ALigne.Prenom; });
  }

  TBaseXiMrv& FBase;
  const TOptionsGrapheResultat& FOptions;
  TXiAffichageService& FTable;
  bool FModeEleve;
  TypeEnsembleGenreNotation& FGenres;
  TXiService& FServices;
  TRequetesServiceNotation& FRequetes;
  const TypePeriodeNotationCalcul& FContexte;
  TDateTime FDebut = 0;
  TDateTime FFin = 0;
};

// A service with a class answers with that class alone. For a group, each class share counts if it
// has a class and its corresponding group service is this one. With neither class nor group the
// list is empty.
std::vector<uint32_t> TLigneGraphe::ClassesDuService(uint32_t AService) {
  const TypeService& service = FServices.Donnees(AService);
  if (service.NumeroClasse != 0) return {service.NumeroClasse};
  std::vector<uint32_t> classes;
  if (service.NumeroGroupe != 0)
    for (uint32_t partage : FServices.ListerServicesDeGroupe(service.NumeroGroupe, true))
      if (const uint32_t classe = FServices.GetClasse(partage);
          classe != 0 && FServices.ServiceDeGroupeCorrespondant(partage) == AService)
        classes.push_back(classe);
  return classes;
}

void TLigneGraphe::Ajouter(uint32_t AService, TypeGenreLigneGraphe AGenre) {
  // This also ends the recursion, since a service without a parent passes 0 here.
  if (AService == 0 || !FServices.ArticleExiste(AService)) return;
  const TypeService service = FServices.Donnees(AService);
  const bool classeEtGroupe = TXiService::AClasseEtGroupe(service);
  if (!service.Visible && !FOptions.FAvecServicesNonVisible) return;
  if (AGenre == lgg_Service && classeEtGroupe) return;

  // Taken before the loop below adds this service's genres; read afterwards, the set would no
  // longer show whether this was the first service. The genres are added even if a later test
  // drops the line.
  const bool genresVides = FGenres.Vide();
  const std::vector<uint32_t> classes = ClassesDuService(AService);
  for (uint32_t classe : classes) FGenres.Inclure(GenreClasse(classe));
  if (!FRequetes.EstServiceActifPourPeriodeDeCalcul(AService, FContexte)) return;
  const TypeChoixNotation choix = FContexte.ChoixNotation;
  // The first service to reach an empty set escapes this filter. Later ones need at least one
  // class with the period's grading genre, so a service with no class at all is dropped here.
  if (!genresVides && (choix == NotationParDefaut || choix > EntreDates) &&
      (AGenre == lgg_Service || AGenre == lgg_Professeur || AGenre == lgg_Matiere)) {
    const TypeGenreNotation genre =
        TableDeBase<TXiPeriodeNotation>(FBase).GenreNotation(FContexte.NumeroPeriodeNotation);
    if (std::none_of(classes.begin(), classes.end(),
                     [&](uint32_t AClasse) { return GenreClasse(AClasse) == genre; }))
      return;
  }

  // The line is filled locally and reaches the table near the end, so the returns on the way leave
  // no partial row behind.
  TypeAffichageService ligne = FTable.NouvelArticle();
  const bool sousMatiere = service.GenreService == GS_SousMatiere;
  const bool serviceMatiere = service.GenreService == GS_Matiere;
  const uint32_t rattachement = FServices.GetServiceRattachement(AService);
  ligne.NumeroService = AService;
  ligne.RangMatiere = ligne.RangMatiereAffichage = RangMatiere(FServices.GetMatiere(AService));
  // For a sub-subject service NumeroMatiere is a row of the sub-subject table, hence the separate
  // rank.
  if (sousMatiere)
    ligne.RangSousMatiere =
        RangParNom(TableDeBase<TXiSousMatiere>(FBase), service.NumeroMatiere,
                   [](const TypeSousMatiere& ALigne) {
                     // Putting the parent subject's number first keeps the sub-subjects of one
                     // subject together. The number compares as text, so parent 10 comes before
                     // parent 2.
                     return std::to_string(ALigne.NumeroMatiereMere) + '\x01' + ALigne.Libelle;
                   });
  ligne.RangClasse = RangClasse(service.NumeroClasse);
  ligne.RangGroupe = RangGroupe(service.NumeroGroupe);
  ligne.RangProfesseur = RangProfesseur(service.NumeroProfesseur);
  ligne.EstEnCoEnseignement = service.EstEnCoEnseignement;
  ligne.EstFacultatif = serviceMatiere && rattachement == 0 && service.Facultatif;
  if (serviceMatiere)
    ligne.NombreSousServices =
        static_cast<uint32_t>(FRequetes.NombreServicesDeSousMatiereActifs(AService, FContexte));
  const std::vector<uint32_t> rattaches = FServices.ListerServicesRattachesA(AService);
  ligne.NombreServicesRattaches = static_cast<uint32_t>(rattaches.size());
  ligne.NumeroServiceRattachement = rattachement;
  // The set counts distinct classes: attached services in classes 4, 4 and 9 give
  // NombreServicesRattaches 3 and NombreServicesRattachement 2.
  std::set<uint32_t> classesRattachees;
  for (uint32_t rattache : rattaches)
    if (const uint32_t classe = FServices.GetClasse(rattache)) classesRattachees.insert(classe);
  ligne.NombreServicesRattachement = static_cast<uint32_t>(classesRattachees.size());
  ligne.CoefficientMatiere = FRequetes.CoefficientServiceDuContexte(FContexte, AService);
  ligne.PlusieursCoefficientsMatiere = ligne.CoefficientMatiere == KCoefficientVariable;
  auto* coefficients = FBase.Requetes<TRequetesCoefficient>();
  ligne.CoefficientGeneral = coefficients ? coefficients->CoefficientDuService(
                                                AService, 0, FContexte.NumeroPeriodeNotation, 0)
                                          : KCoefficientUn;
  if (ligne.CoefficientGeneral == 0) ligne.CoefficientGeneral = KCoefficientUn;
  ligne.PlusieursCoefficientsGeneraux = ligne.CoefficientGeneral == KCoefficientVariable;
  ligne.NombreClasses =
      service.NumeroClasse != 0
          ? 1
          : static_cast<uint32_t>(FRequetes.ListerElevesDuService(AService, FDebut, FFin).Count());
  // An attachment wins over the rest. An unattached subject service is its own parent: service 12
  // gets 12, and the parent ranks below then repeat its own.
  ligne.NumeroServicePere = rattachement != 0 ? rattachement
                            : serviceMatiere  ? AService
                                              : FServices.GetServicePere(AService);
  // Without a parent row, the parent ranks keep the values given by NouvelArticle.
  if (FServices.ArticleExiste(ligne.NumeroServicePere)) {
    const TypeService& pere = FServices.Donnees(ligne.NumeroServicePere);
    ligne.RangSurMatiereDuPere =
        RangParNom(TableDeBase<TXiSurMatiere>(FBase), pere.NumeroSurMatiere,
                   [](const TypeSurMatiere& ALigne) { return ALigne.Libelle; });
    ligne.RangMatiereDuPere = RangMatiere(FServices.GetMatiere(ligne.NumeroServicePere));
    ligne.RangClasseDuPere = RangClasse(pere.NumeroClasse);
    ligne.RangGroupeDuPere = RangGroupe(pere.NumeroGroupe);
    ligne.RangProfesseurDuPere = RangProfesseur(pere.NumeroProfesseur);
  }

  // Asked for every genre of service, whereas NombreSousServices above is filled for subject
  // services.
  const bool sousServices = FRequetes.NombreServicesDeSousMatiereActifs(AService, FContexte) > 0;
  if (FModeEleve) {
    const bool classeRattacheeAuGroupe =
        service.NumeroClasse != 0 && !sousMatiere && service.NumeroGroupe != 0 && rattachement != 0;
    // For a pupil, a group service, or a class part attached to its group, gives a line when it
    // has no active sub-subject services. A plain class service keeps its line in either case and
    // is marked EstInfo unless it is a sub-subject.
    if (service.NumeroClasse == 0 || classeRattacheeAuGroupe) {
      if (sousServices) return;
      ligne.EstInfo = false;
    } else {
      ligne.EstInfo = !sousMatiere;
    }
  } else if (!classeEtGroupe) {
    ligne.EstInfo = !sousMatiere;
  } else {
    // Outside pupil mode, a service with both class and group needs an attachment, a ranked
    // subject and no active sub-subject services, and gives no line when lines are made by
    // subject.
    if (rattachement == 0 || ligne.RangMatiere == 0 || sousServices || AGenre == lgg_Matiere)
      return;
    ligne.EstInfo = false;
  }

  // A line with the keys of an existing one is not made twice, nor are its parents walked again.
  if (FTable.IndexTri()->ChercherNumero(ligne) != 0) return;
  // The row is created before the parents are visited, so a chain that leads back to this service
  // finds it and stops.
  auto& courant = FTable.Courant();
  courant.Fenetre() = ligne;
  courant.CreerEtAcceder();
  if (AGenre == lgg_Service || AGenre == lgg_Professeur) {
    // With an attachment both calls may name the same service: a sub-subject service attached to
    // 12 has 12 as parent too. The second call then stops at the key lookup if the first made the
    // row.
    if (!serviceMatiere) Ajouter(ligne.NumeroServicePere, AGenre);
    if (rattachement != 0) Ajouter(rattachement, AGenre);
  }
}

}  // namespace

// Pass the same AGenres for all the services of a graph: the genres gathered by earlier calls
// switch on the genre filter for later ones.
void AjouterLigneService(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                         uint32_t AService, TypeGenreLigneGraphe AGenre,
                         TXiAffichageService& ATable, bool AModeEleve,
                         TypeEnsembleGenreNotation& AGenres) {
  TLigneGraphe(ABase, AOptions, ATable, AModeEleve, AGenres).Ajouter(AService, AGenre);
}

}  // namespace calvane
