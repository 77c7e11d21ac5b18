/*
 * Carries out the arrival of a class or class part in a group and finds free names for partitions
 * and parts. An addition first collects the resources linked to the component, then runs the
 * refusals that only read, then adapts the group's courses, and last writes the relation and what
 * depends on it, such as level, grading and class shares. No state is kept between calls:
 * everything is read from and written to the base's tables, so the order of these steps decides
 * what each one sees. The two naming routines stand apart and only read.
 */
#include "services/structure/AuxServiceMrv_GestionGroupe.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/gep/Requetes_StructuresGEP.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/structure/NomNumerote.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceService.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

constexpr size_t kLongueurNomPartieLibre = 16;
constexpr size_t kLongueurNomPartitionLibre = 12;

// Turns a missing query object into an exception, so callers can use the reference without a null
// test.
template <class R>
R& RequetesDe(TBaseXiMrv& ABase) {
  R* requetes = ABase.Requetes<R>();
  if (!requetes) throw EOperationNonApplicable("Requêtes de la base non disponibles");
  return *requetes;
}

// A part is resolved to its class through the part table; a number of any other genre comes back
// unchanged, so only a class or a part makes sense here.
uint32_t ClasseDeComposante(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t AComposante) {
  return AGenre == PartieDivision ? TableDeBase<TXiPartieDeClasse>(ABase).NumeroClasse(AComposante)
                                  : AComposante;
}

bool EstPartieGaev(TBaseXiMrv& ABase, uint32_t APartie) {
  return TableDeBase<TXiPartition>(ABase).EstGaev(
      TableDeBase<TXiPartieDeClasse>(ABase).NumeroPartition(APartie));
}

// Each grading service of the group not tied to a class gets a share of its own in the class
// of the new component, unless that class already has one of the same key; a share that cannot
// be made is left out.
void CreerServicesDeClassePourComposante(TBaseXiMrv& ABase, uint32_t AGroupe,
                                         TypeGenreRessource AGenre, uint32_t AComposante) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t classe = ClasseDeComposante(ABase, AGenre, AComposante);
  // The numbers are held in a vector of their own, because the loop below adds services while it
  // walks them.
  const std::vector<uint32_t> duGroupe = services.ListerServicesDeGroupe(AGroupe, false);
  if (duGroupe.empty() || classe == 0) return;
  const TRef<IServiceService> service = ServiceListeCliente<IServiceService>(ABase);
  for (const uint32_t numero : duGroupe) {
    const TypeService ligne = services.Donnees(numero);
    // The key is looked up with the component's class in place of the service's own. If the group
    // has services 40 and 41 and the class already holds the counterpart of 40, only 41 leads to a
    // creation.
    if (services.ChercherService(ligne.GenreService, ligne.NumeroMatiere, classe,
                                 ligne.NumeroGroupe, ligne.NumeroProfesseur) != 0)
      continue;
    try {
      uint32_t cree = 0;
      service->CreerServicePartieGroupePourClasse(numero, classe, cree);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

bool ComposanteCompatibleGAEV(TBaseXiMrv& ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                              uint32_t AComposante) {
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  // An empty group accepts before its own status is read, so its first component may have either
  // status.
  if (composantes.EstSansComposante(AGroupe)) return true;
  const bool groupeGaev = RequetesDe<TRequetesGroupe>(ABase).EstGroupeGaev(AGroupe);
  // A whole class is never GAEV.
  const bool composanteGaev = AGenre == PartieDivision && EstPartieGaev(ABase, AComposante);
  if (groupeGaev != composanteGaev) return false;
  // Both statuses are equal from here on, so a group that is not GAEV accepts at once.
  if (!groupeGaev || AGenre != PartieDivision) return true;
  // A GAEV group that already has a part of class 12 refuses another part of class 12 but accepts
  // one of class 13.
  return !composantes.ClassesDeGroupe(AGroupe).Contains(
      ClasseDeComposante(ABase, AGenre, AComposante));
}

uint32_t TraiterAjoutComposante(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffetAjout,
                                const TypeDateEffet& ADateEffetLiens,
                                std::vector<TypeGenreRessourceEtNumero>* ARessourcesLiees,
                                bool ASansAdaptationCours, bool AMiseAJourServices,
                                bool AAutoriserSuppressionSubstituts, bool ASansLien,
                                bool AParSemaines, TypeGenreRessource AGenre, uint32_t AComposante,
                                uint32_t AGroupe) {
  // Emptied before the first refusal and filled only at the end, so a caller that gets an
  // exception finds no stale resources in it.
  if (ARessourcesLiees) ARessourcesLiees->clear();
  if (AGenre != TypeGenreRessource::Classe && AGenre != PartieDivision)
    throw EErreurGroupeComposanteMauvaisGenre();

  // A class brings its parts; a part its class and, unless parts may meet in a group, the
  // parts it is linked to.
  TypeListeGenreRessourceEtNumero liste;
  const bool avecPartiesLiees = AGenre == TypeGenreRessource::Classe ||
                                !ABase.OptionsRequetes().LiensPossiblesDansCoursEtGroupe;
  RequetesDe<TRequetesRessource>(ABase).RessourcesLiees(
      ADateEffetLiens, AGenre, AComposante, avecPartiesLiees, true, false, false, liste);
  std::vector<TypeGenreRessourceEtNumero> liees = liste.VersTableau();
  std::erase(liees, TypeGenreRessourceEtNumero{AGenre, AComposante});

  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  if (composantes.EstComposante(AGroupe, AGenre, AComposante))
    throw EErreurGroupeComposanteDansGroupe();
  // Reached only when the component itself is not in the group. Adding a class of which one part
  // is already a component passes the test above and is refused here.
  for (const TypeGenreRessourceEtNumero& liee : liees)
    if (composantes.EstComposante(AGroupe, liee.Genre, liee.Numero))
      throw EErreurGroupeComposanteLieeGroupe();
  if (!ComposanteCompatibleGAEV(ABase, AGroupe, AGenre, AComposante))
    throw EErreurGroupeComposanteIncompatibleGAEV();
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  // Last refusal made before anything is written; the course adaptation below can still raise its
  // own.
  if (!groupes.ArticleExiste(AGroupe)) throw EErreurGroupeComposanteDuplicationGroupe();

  // The courses of the group take the component too, the configuration's locked weeks lifted.
  if (!ASansAdaptationCours &&
      !TableDeBase<TXiRelationCoursRessource>(ABase).NumerosDeRessource(Groupe, AGroupe).empty()) {
    TLeveeVerrouSemaines levee(ABase);
    // Week mode receives neither the dates nor ASansLien; the other mode takes both.
    if (AParSemaines)
      AjouterComposanteAuxCoursParSemaines(ABase, AGenre, AComposante,
                                           AAutoriserSuppressionSubstituts, AGroupe);
    else
      AdapterCoursPourAjoutComposante(ABase, AGroupe, AGenre, AComposante,
                                      AAutoriserSuppressionSubstituts, ASansLien, ADateEffetAjout);
    levee.Restaurer();
  }

  // The relation comes after the courses, so a refusal raised by them leaves the group's
  // composition unwritten.
  if (!ASansLien) {
    uint32_t relation = 0;
    ServiceListeCliente<IServiceRelationGroupeComposante>(ABase)->Creer(AGroupe, AComposante,
                                                                        AGenre, relation);
    ServiceListeCliente<IServiceModificationRessource>(ABase)
        ->MarquerModifieeALaDateRessourceDuGenre(
            GroupeEx, AGroupe, TypeGenresModificationRessource{gmrZav, gmrZavActualise},
            TypeDomaine::Plein());
    const TRef<IServiceGroupe> service = ServiceListeCliente<IServiceGroupe>(ABase);
    // The count is taken after the creation, so 1 means that this component is the first one; the
    // group then takes the level of its class, and later components leave the level alone.
    if (composantes.NombreComposantes(AGroupe) == 1)
      service->ModifierNiveau(AGroupe, TableDeBase<TXiClasse>(ABase).NumeroNiveau(
                                           ClasseDeComposante(ABase, AGenre, AComposante)));
    // A national group the components no longer match loses its correspondences.
    const uint32_t national = groupes.NumeroGroupeGEP(AGroupe);
    // The comparison needs the new relation in place, since it judges the composition with the
    // component included.
    if (national != 0 && TableDeBase<TXiGroupeGEP>(ABase).ArticleExiste(national) &&
        !RequetesDe<TRequetesStructuresGEP>(ABase).GroupeCorrespondADivisions(AGroupe, national))
      ServiceListeCliente<IServiceRelationCoursServiceGEP>(ABase)
          ->SupprimerCorrespondancesRessourcesLieesA(Groupe, AGroupe, AGroupe, true, false);
    service->ActualiserGenreNotation(AGroupe);
    service->MettreAJourContratSiNecessaire(AGroupe);
    if (AMiseAJourServices)
      CreerServicesDeClassePourComposante(ABase, AGroupe, AGenre, AComposante);
  }
  if (ARessourcesLiees) *ARessourcesLiees = std::move(liees);
  return AGroupe;
}

std::string NomDePartitionLibre(TBaseXiMrv& ABase, uint32_t AClasse, const std::string& AVoulu,
                                uint32_t& ACompteur) {
  auto& partitions = TableDeBase<TXiPartition>(ABase);
  std::string nom = AVoulu;
  while (partitions.PartitionDeNom(AClasse, nom) != 0) {
    // Each try is built from AVoulu and not from the previous try, so numbers do not pile up. With
    // ACompteur at 0 and the first numbered name taken, 1 then 2 are tried, and the caller's next
    // search starts at 3.
    const std::string suivant = NomNumerote(AVoulu, kLongueurNomPartitionLibre, ++ACompteur, 2);
    // The error name stays the answer once it is reached.
    if (suivant == nom) break;
    nom = suivant;
  }
  return nom;
}

std::string NomDePartieDeClasseLibre(TBaseXiMrv& ABase, uint32_t AClasse, const std::string& AVoulu,
                                     uint32_t ACompteurInitial) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  const std::vector<uint32_t> deLaClasse = parties.NumerosPartiesDeClasse(AClasse);
  const auto pris = [&](const std::string& ANom) {
    return std::any_of(deLaClasse.begin(), deLaClasse.end(),
                       [&](uint32_t APartie) { return parties.Nom(APartie) == ANom; });
  };
  // A local copy: unlike in the partition search, the caller does not learn the last number used.
  uint32_t compteur = ACompteurInitial;
  std::string nom = AVoulu;
  while (pris(nom)) {
    const std::string suivant = NomNumerote(AVoulu, kLongueurNomPartieLibre, ++compteur, 2);
    if (suivant == nom) break;
    nom = suivant;
  }
  return nom;
}

}  // namespace calvane
