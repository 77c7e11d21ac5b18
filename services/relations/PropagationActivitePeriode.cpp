// The carrying-over of a grading-period activity change to the service's other periods, its
// sub-services, the group services attached to it and their attachments.

#include <algorithm>
#include <set>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {

namespace {

// The kinds that divide the year; Annuelle, Multiple and Aucun answer false.
bool EstTrimestrielleOuSemestrielle(TypeGenreNotation AGenre) {
  return AGenre == Trimestrielle || AGenre == Semestrielle;
}

}  // namespace

// The link's row must already hold its new activity, because everything below starts from the
// value read here. The change goes to the service's other periods, then to its sub-services and,
// when a period is switched off, on to group services and attachments.
void TServiceRelationPeriodeNotationService::PropagerActivite(uint32_t ALien) {
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  auto& services = TableDeBase<TXiService>(Base());
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  // Taken as a copy, so the activity tested further down is the one read here, whatever the calls
  // in between write.
  const TypeRelationPeriodeNotationService lien = liens.Donnees(ALien);
  const uint32_t service = lien.NumeroService;
  const uint32_t periode = lien.NumeroPeriodeNotation;
  if (!services.ArticleExiste(service)) return;
  // A missing period gives Aucun, for which the adjustment changes no other period; the
  // sub-services and attachments are still handled.
  const TypeGenreNotation genre = periodes.ArticleExiste(periode)
                                      ? periodes.Donnees(periode).InfosPeriodeNotation.GenreNotation
                                      : Aucun;
  AjusterPeriodesDuService(ALien, genre);
  // A change on any other kind of service ends with its own periods and reaches neither
  // sub-services nor attachments.
  if (!TXiService::EstRecordServiceDeMatiere(services.Donnees(service))) return;
  for (const uint32_t sousService : services.ListerServicesDeSousMatiere(service)) {
    const uint32_t lienFils = liens.ChercherParPeriodeEtService(periode, sousService);
    // A sub-service without a link for this period is passed over; no link is created for it.
    if (lienFils == 0) continue;
    ModifierPeriodeActive(lienFils, lien.PeriodeActive);
    AjusterPeriodesDuService(lienFils, genre);
  }
  // Switching on can only add active periods, so it cannot take away one that an attachment relies
  // on.
  if (lien.PeriodeActive) return;
  // Without a group, the service is one that parts may be attached to, and the group service is
  // found as the parent of each part. With a group, its own attachments are checked directly.
  if (services.Donnees(service).NumeroGroupe == 0) {
    for (const uint32_t partie : services.ListerServicesRattachesA(service)) {
      const uint32_t groupe = services.GetServicePere(partie);
      if (groupe == 0) continue;
      // The links go off before the check, which reads their activity back from the table.
      DesactiverServiceEtSousServices(groupe, periode, genre);
      VerifierRattachements(groupe);
    }
  } else {
    VerifierRattachements(service);
  }
}

// Switches the period off for the service and its direct sub-services, and adjusts the other
// periods of those that had a link.
void TServiceRelationPeriodeNotationService::DesactiverServiceEtSousServices(
    uint32_t AService, uint32_t APeriode, TypeGenreNotation AGenrePeriode) {
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  auto& services = TableDeBase<TXiService>(Base());
  // A service without the period's link has nothing to switch off, as for the sub-services of
  // the changed service itself.
  std::vector<uint32_t> concernes{AService};
  for (const uint32_t sousService : services.ListerServicesDeSousMatiere(AService))
    concernes.push_back(sousService);
  for (const uint32_t concerne : concernes) {
    const uint32_t lien = liens.ChercherParPeriodeEtService(APeriode, concerne);
    if (lien == 0) continue;
    // Written before the adjustment, which reads the activity from the link's row and not from a
    // parameter.
    ModifierPeriodeActive(lien, false);
    AjusterPeriodesDuService(lien, AGenrePeriode);
  }
}

// Brings the service's other periods in line with one changed link. The outcome depends on g, the
// kind of the changed period, and c, the kind of the service's class or group. For a class in
// trimesters, switching a trimester on gives c equal to g, so the year and the semesters are
// switched on too.
void TServiceRelationPeriodeNotationService::AjusterPeriodesDuService(
    uint32_t ALien, TypeGenreNotation AGenrePeriode) {
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  auto& services = TableDeBase<TXiService>(Base());
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  auto& notation = RequetesExigeesDeBaseMrv<TRequetesServiceNotation>(Base());
  const TypeRelationPeriodeNotationService lien = liens.Donnees(ALien);
  const uint32_t service = lien.NumeroService;
  if (!services.ArticleExiste(service)) return;
  const TypeService& ligne = services.Donnees(service);
  const bool actif = lien.PeriodeActive;
  const TypeGenreNotation g = AGenrePeriode;
  TypeGenreNotation c = Aucun;
  // The group decides when there is one, otherwise the class; if that row is missing, c stays
  // Aucun.
  if (ligne.NumeroGroupe == 0) {
    if (auto& classes = TableDeBase<TXiClasse>(Base()); classes.ArticleExiste(ligne.NumeroClasse))
      c = classes.Donnees(ligne.NumeroClasse).GenreNotation;
  } else if (auto& groupes = TableDeBase<TXiGroupe>(Base());
             groupes.ArticleExiste(ligne.NumeroGroupe)) {
    c = groupes.Donnees(ligne.NumeroGroupe).GenreNotation;
  }
  auto genreDe = [&](uint32_t APeriode) {
    return periodes.ArticleExiste(APeriode)
               ? periodes.Donnees(APeriode).InfosPeriodeNotation.GenreNotation
               : Aucun;
  };
  // Closure is asked for the period and this service together, so a period may be closed for one
  // service and open for another.
  auto verrouillee = [&](uint32_t APeriode) {
    return notation.EstClotureePourService(APeriode, service);
  };
  // Selects the trimester and semester links that are of neither kind c nor g and not closed. With
  // c Multiple and g Trimestrielle that leaves the semesters; with g Annuelle it leaves both
  // kinds.
  auto qualifiants = [&]() {
    std::vector<uint32_t> retenus;
    for (const uint32_t autre : liens.ListerRelationsDuService(service)) {
      const uint32_t periode = liens.Donnees(autre).NumeroPeriodeNotation;
      if (!periodes.ArticleExiste(periode)) continue;
      const TypeGenreNotation genre = genreDe(periode);
      if (!EstTrimestrielleOuSemestrielle(genre) || genre == c || genre == g) continue;
      if (verrouillee(periode)) continue;
      retenus.push_back(autre);
    }
    return retenus;
  };
  auto fixerQualifiants = [&](bool AActif) {
    // The selection is complete before the first write, so the changes cannot alter which links
    // are chosen.
    for (const uint32_t autre : qualifiants()) ModifierPeriodeActive(autre, AActif);
  };
  // The changed link counts as well, with its new activity, so after a switch-off a true answer
  // means another period of that kind is still active.
  auto actifSurGenre = [&](TypeGenreNotation AGenre) {
    for (const uint32_t autre : liens.ListerRelationsDuService(service)) {
      const TypeRelationPeriodeNotationService& ligneLien = liens.Donnees(autre);
      if (ligneLien.NumeroPeriodeNotation != 0 && ligneLien.PeriodeActive &&
          genreDe(ligneLien.NumeroPeriodeNotation) == AGenre)
        return true;
    }
    return false;
  };
  auto fixerAnnee = [&](bool AActif) {
    const uint32_t annee =
        periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(5));
    // A service with no link to the year, or whose year is closed, keeps its state.
    const uint32_t lienAnnee = liens.ChercherRelation(annee, service);
    if (lienAnnee != 0 && !verrouillee(annee)) ModifierPeriodeActive(lienAnnee, AActif);
  };

  // A group of kind Multiple can hold pupils from classes of different kinds, so it is handled
  // apart: c never equals g here, and the test further down would stop it.
  if (ligne.NumeroGroupe != 0 && c == Multiple) {
    if (g != Trimestrielle && g != Semestrielle && g != Annuelle) return;
    std::set<TypeGenreNotation> genres;
    auto& classes = TableDeBase<TXiClasse>(Base());
    for (const uint32_t classe :
         RequetesExigeesDeBaseMrv<TRequetesGroupe>(Base()).ClassesDesElevesDeGroupeSurAnnee(
             ligne.NumeroGroupe))
      if (classes.ArticleExiste(classe)) genres.insert(classes.Donnees(classe).GenreNotation);
    if (actif && g == Annuelle) {
      fixerQualifiants(true);
    } else if (actif) {
      fixerAnnee(true);
      const TypeGenreNotation autre = g == Trimestrielle ? Semestrielle : Trimestrielle;
      // If a trimester is switched on while a pupil's class works in semesters and one semester is
      // already active, the semesters keep their own states. With none active, or no such class,
      // they are all switched on except the closed ones.
      if (genres.count(autre) != 0 && actifSurGenre(autre)) return;
      fixerQualifiants(true);
    } else if (g == Annuelle) {
      fixerQualifiants(false);
    } else {
      // The other kind goes off only with the last active period of this one.
      if (actifSurGenre(g)) return;
      fixerQualifiants(false);
    }
    return;
  }
  // A period of another kind than the class or group has no effect on the others.
  if (c != g) return;
  if (actif && g == Annuelle) {
    fixerQualifiants(true);
  } else if (actif && EstTrimestrielleOuSemestrielle(g)) {
    fixerAnnee(true);
    fixerQualifiants(true);
  } else if (!actif && g == Annuelle) {
    fixerQualifiants(false);
  } else if (!actif && EstTrimestrielleOuSemestrielle(g)) {
    // With three trimesters active, switching off the first changes nothing else; switching off
    // the last one takes the year and the semesters with it.
    if (actifSurGenre(c)) return;
    fixerAnnee(false);
    fixerQualifiants(false);
  }
}

// Removes the attachments that no period justifies any more: one is kept while the group service
// and the service it is attached to are both active in at least one common period.
void TServiceRelationPeriodeNotationService::VerifierRattachements(uint32_t AService) {
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  auto& services = TableDeBase<TXiService>(Base());
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  auto& classes = TableDeBase<TXiClasse>(Base());
  // A set, since the two searches below may find the same part; it is then checked once.
  std::set<uint32_t> collectes;
  for (const uint32_t partie : services.ListerSousServices(AService)) collectes.insert(partie);
  for (const uint32_t sousService : services.ListerServicesDeSousMatiere(AService))
    for (const uint32_t fils : services.ListerServicesDeSousMatiere(sousService))
      collectes.insert(fils);
  for (const uint32_t z : collectes) {
    if (!services.ArticleExiste(z) || services.Donnees(z).IdentServiceRattachement == 0) continue;
    const uint32_t groupe = services.GetServicePere(z);
    const uint32_t cible = services.GetServiceRattachement(z);
    // A missing link on either side counts as inactive.
    auto actifsTousDeux = [&](uint32_t APeriode) {
      const uint32_t lienCible = liens.ChercherParPeriodeEtService(APeriode, cible);
      const uint32_t lienGroupe = liens.ChercherParPeriodeEtService(APeriode, groupe);
      return lienCible != 0 && lienGroupe != 0 && liens.Donnees(lienCible).PeriodeActive &&
             liens.Donnees(lienGroupe).PeriodeActive;
    };
    const uint32_t classe = services.Donnees(z).NumeroClasse;
    // The kind comes from the class of the part, not from the group.
    const TypeGenreNotation genre =
        classes.ArticleExiste(classe) ? classes.Donnees(classe).GenreNotation : Aucun;
    std::vector<uint32_t> officielles;
    auto predefinie = [&](int APosition) {
      officielles.push_back(
          periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(APosition)));
    };
    // The positions follow the class's kind: 0 to 2 for trimesters, 3 and 4 for semesters, 5 for
    // the year. Any other kind leaves the list empty, and the unofficial periods alone decide.
    if (genre == Trimestrielle) {
      predefinie(0);
      predefinie(1);
      predefinie(2);
    } else if (genre == Semestrielle) {
      predefinie(3);
      predefinie(4);
    } else if (genre == Annuelle) {
      predefinie(5);
    }
    bool justifie = std::any_of(officielles.begin(), officielles.end(), actifsTousDeux);
    if (!justifie) {
      // Consulted only when no official period is shared, and enough to keep the attachment.
      const std::vector<uint32_t> autres = periodes.ListerPeriodesNonOfficielles();
      justifie = std::any_of(autres.begin(), autres.end(), actifsTousDeux);
    }
    // Zero is the value that the filter at the top of the loop takes as unattached.
    if (!justifie) ServiceDe<IServiceService>(*this)->AffecterRattachement(z, 0);
  }
}

}  // namespace calvane
