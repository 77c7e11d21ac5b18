/*
 * Creates, renames, levels and deletes forecast classes, and can derive them from the current
 * classes. Creation passes through CreerInterne, which adds the row and then lets
 * InitialiserNiveau find a level, itself stored by ModifierNiveau. A change of level spreads to
 * the class's services, which leave their alignments, and to their courses. Deletion removes the
 * curriculum links and top services before the class's row.
 */
#include "services/previsionnel/ImplServiceMrv_ClassePrev.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane {

namespace {

// An empty name counts as blank, as do names made of spaces and control characters. The cast
// matters where char is signed: the bytes of an accented letter, such as 0xC3, would be negative
// and pass for blanks.
bool NomVide(const std::string& ANom) {
  return std::all_of(ANom.begin(), ANom.end(),
                     [](char ACaractere) { return static_cast<unsigned char>(ACaractere) <= ' '; });
}

}  // namespace

TXiClassePrev& TServiceClassePrev::Classes() const {
  return TableDeBase<TXiClassePrev>(Base());
}

// The number is assigned inside the transaction and read after it. InitialiserNiveau needs the row
// to exist already, as it reads it back by number.
uint32_t TServiceClassePrev::CreerInterne(const TypeClassePrev& AClassePrev, bool AVide) {
  uint32_t numero = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    numero = Classes().Creer(AClassePrev);
    if (!AVide) InitialiserNiveau(numero);
    return {};
  });
  return numero;
}

// A blank name stands for a class meant to stay empty, so no level is looked for. A named model
// that already has a level keeps it.
void TServiceClassePrev::CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = CreerInterne(AClassePrev, NomVide(AClassePrev.Nom));
}

// Here the caller says outright whether the class is an empty one; the name isn't examined.
void TServiceClassePrev::Creer(const std::string& ANom, bool APourClassePrevVide,
                               uint32_t& ANumeroCree) {
  TypeClassePrev classe = Classes().NouvelArticle();
  classe.Nom = ANom;
  ANumeroCree = CreerInterne(classe, APourClassePrevVide);
}

// Renaming leaves the level as it is: it is inferred from the name at creation or by a call to
// InitialiserNiveau.
void TServiceClassePrev::ModifierNom(uint32_t ANumeroClassePrev, const std::string& ANom) {
  ModifierChampService(
      *this, Classes(), ANumeroClassePrev, [&](TypeClassePrev& AClasse) { AClasse.Nom = ANom; },
      true);
}

void TServiceClassePrev::InitialiserNiveau(uint32_t ANumeroClassePrev) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeClassePrev classe;
    Classes().LireArticle(ANumeroClassePrev, classe);
    // A level already set is never replaced by a guess, and the default row gets none.
    if (classe.NumeroNiveau != 0 || ANumeroClassePrev == Classes().NumeroClassePrevVide) return {};
    TXiNiveau& niveaux = TableDeBase<TXiNiveau>(Base());
    // Three attempts in order: the level suggested by the class name, the existing undesignated
    // level, and a new one. Each is tried only if the previous gave 0.
    uint32_t niveau = niveaux.NiveauDeNomDeClasse(classe.Nom);
    if (niveau == 0) niveau = niveaux.NiveauNonDesigne();
    if (niveau == 0) {
      const TRef<IServiceNiveau> service = ServiceDe<IServiceNiveau>(*this);
      service->Creer("Non désigné", niveau);
      // Creer takes just the label, so the origin is set by a second write, on a copy of the row
      // just made.
      TypeNiveau nonDesigne = niveaux.Donnees(niveau);
      nonDesigne.OrigineCreation = OCN_Util_NonDesigne;
      service->Modifier(niveau, nonDesigne);
    }
    ModifierNiveau(ANumeroClassePrev, niveau);
    return {};
  });
}

// Stores the level, then brings the class's services and courses into line. The class's row is
// written even when the level is unchanged, but the cascade then stops.
void TServiceClassePrev::ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) {
  TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, true);
  VerifierArticleModifiable(*this, Classes(), ANumeroClassePrev);
  TypeClassePrev classe;
  Classes().LireArticle(ANumeroClassePrev, classe);
  // Kept before the row is overwritten, to tell a real change from a repeat.
  const uint32_t ancien = classe.NumeroNiveau;
  EnTransaction([&]() -> TRef<IResultat> {
    classe.NumeroNiveau = ANumeroNiveau;
    Classes().Modifier(ANumeroClassePrev, classe);
    if (ancien == ANumeroNiveau) return {};
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    TRequetesPrevisionnels& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
    auto& cours = TableDeBase<TXiCoursPrevisionnel>(Base());
    for (const uint32_t service :
         TableDeBase<TXiServicePrevisionnel>(Base()).ServicesDeClassePrev(ANumeroClassePrev)) {
      // Detaching comes before the course lookup: the course found afterwards is the one the
      // service has outside its alignment, so the new level isn't put on the block's course.
      services->DetacherDAlignement(service, false);
      TypeCoursPrevisionnel article;
      const uint32_t numeroCours = requetes.CoursPrevDeServicePrev(service);
      // A missing course is passed over, and so is one already at the right level, as when two
      // services lead to the same course.
      if (cours.LireArticleSiExistant(numeroCours, article) &&
          article.NumeroNiveau != ANumeroNiveau)
        ServiceDe<IServiceCoursPrevisionnel>(*this)->ModifierNiveau(numeroCours, ANumeroNiveau);
    }
    return {};
  });
}

TRef<IResultat> TServiceClassePrev::ModifierNiveauTableau(
    const std::vector<uint32_t>& ATableauClassesPrev, uint32_t ANumeroNiveau,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauClassesPrev, AOption, Classes(),
                                [&](uint32_t AClasse) { ModifierNiveau(AClasse, ANumeroNiveau); });
}

// Adds a forecast class for each current class whose name has none yet, and copies its curricula.
// A class already forecast is skipped whole, so a second run changes neither its level nor its
// links.
void TServiceClassePrev::CreerAPartirDesClasses() {
  auto& classes = TableDeBase<TXiClasse>(Base());
  auto& liensClasses = TableDeBase<TXiRelationClasseMEF>(Base());
  auto& liensPrev = TableDeBase<TXiRelationClassePrevMEF>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numero : classes.ListeNumeros()) {
      if (!classes.ArticleExiste(numero) || numero == classes.NumeroClasseVide) continue;
      const TypeClasse& classe = classes.Donnees(numero);
      if (Classes().ClassePrevDeNom(classe.Nom) != 0) continue;
      TypeClassePrev prevision = Classes().NouvelArticle();
      prevision.Nom = classe.Nom;
      prevision.NumeroNiveau = classe.NumeroNiveau;
      // The level is copied from the current class; if that is 0, CreerInterne has one inferred
      // from the name.
      const uint32_t cree = CreerInterne(prevision, false);
      // An unknown headcount (all bits set) counts no pupil.
      const uint32_t effectif = classe.Effectif == UINT32_MAX ? 0 : classe.Effectif;
      for (const uint32_t rangee : liensClasses.RelationsDeClasse(numero)) {
        TypeRelationClasseMEF lien;
        if (!liensClasses.LireArticleSiExistant(rangee, lien)) continue;
        const TRef<IServiceRelationClassePrevMEF> service =
            ServiceDe<IServiceRelationClassePrevMEF>(*this);
        // An existing link gets the new headcount instead of a duplicate. The full headcount goes
        // on each link: a class of 28 following two curricula gives 28 on both.
        const uint32_t existant = liensPrev.RelationDeClassePrevEtMEF(cree, lien.NumeroMEF);
        if (existant != 0) {
          service->ModifierEffectif(existant, effectif);
        } else {
          uint32_t nouveau = 0;
          service->Creer(cree, lien.NumeroMEF, effectif, nouveau);
        }
      }
    }
    return {};
  });
}

// Checks first, then deletes dependents before the class itself.
void TServiceClassePrev::Supprimer(uint32_t ANumeroClassePrev) {
  Classes().VerifierArticleExiste(ANumeroClassePrev, false);
  VerifierArticleSupprimable(*this, Classes(), ANumeroClassePrev);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationClassePrevMEF>(Base()).RelationsDeClassePrev(ANumeroClassePrev);
    if (!liens.empty())
      ServiceDe<IServiceRelationClassePrevMEF>(*this)->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
    std::vector<uint32_t> racines;
    for (const uint32_t service : services.ServicesDeClassePrev(ANumeroClassePrev)) {
      const TypeServicePrevisionnel& article = services.Donnees(service);
      // Keeps the services that are their own father: service 12 with father 12 is taken, service
      // 13 with father 12 is not. The numbers are gathered first, so the deletion doesn't run
      // while the class's services are being walked.
      if (article.EstPere && article.NumeroServicePere == service) racines.push_back(service);
    }
    if (!racines.empty())
      ServiceDe<IServiceServicePrevisionnel>(*this)->SupprimerTableau(racines, OOT_AnnulerSiErreur);
    Classes().Supprimer(ANumeroClassePrev);
    return {};
  });
}

// Each class goes through Supprimer, with its check that the row may be deleted.
TRef<IResultat> TServiceClassePrev::SupprimerTableau(
    const std::vector<uint32_t>& ATableauClassesPrev, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauClassesPrev, AOption, Classes(),
                                 [&](uint32_t AClasse) { Supprimer(AClasse); });
}

// Method and parameter names are plain strings here and must follow the interface's spelling.
void TServiceClassePrev::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceClassePrev>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* classes = &Classes();
  DeclarerArticleService(description, "CreerSurModele", "AClassePrev", RuzBase(), classes);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), classes);
  for (const char* methode : {"ModifierNom", "InitialiserNiveau", "ModifierNiveau", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroClassePrev", RuzBase(), classes);
  for (const char* methode : {"ModifierNiveauTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauClassesPrev.Elements", RuzBase(),
                                 classes);
  DeclarerNumeroArticleService(description, "ModifierNiveau", "ANumeroNiveau", RuzBase(),
                               &TableDeBase<TXiNiveau>(Base()));
}

}  // namespace calvane
