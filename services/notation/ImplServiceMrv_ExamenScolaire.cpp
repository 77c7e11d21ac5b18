/*
 * Creates, changes and deletes school exams as rows of one table, which is looked up from the base
 * at each use and not kept here. Creation fills a new row and hands back its number, while changes
 * go through shared helpers that take the service, the table and the row number. Deletion reaches
 * furthest: classes and pupils naming the exam get 0 in its place, and its subject relations are
 * deleted, in both cases through the services that own those rows. Deleting a list repeats the
 * single deletion.
 */
#include "services/notation/ImplServiceMrv_ExamenScolaire.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ServiceMrv_RelationExamenScolaireMetaMatiere.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiExamenScolaire& TServiceExamenScolaire::Examens() const {
  return TableDeBase<TXiExamenScolaire>(Base());
}

void TServiceExamenScolaire::Creer(TypeOrigineCreationExamenScolaire AOrigineCreation,
                                   const std::string& AAbreviation,
                                   const std::string& ALibelleCourt,
                                   const std::string& ALibelleLong,
                                   const std::string& ALibelleOption, uint32_t& ANumeroCree) {
  // Starting from the table's own new row leaves fields not set below at the values the table
  // gives them.
  TypeExamenScolaire examen = Examens().NouvelArticle();
  examen.OrigineCreation = AOrigineCreation;
  examen.Abreviation = AAbreviation;
  examen.LibelleCourt = ALibelleCourt;
  examen.LibelleLong = ALibelleLong;
  examen.LibelleOption = ALibelleOption;
  ANumeroCree = Examens().Creer(examen);
}

void TServiceExamenScolaire::ModifierOrigineCreation(
    uint32_t ANumeroExamenScolaire, TypeOrigineCreationExamenScolaire AOrigineCreation) {
  ModifierChampService(
      *this, Examens(), ANumeroExamenScolaire,
      [&](TypeExamenScolaire& AExamen) { AExamen.OrigineCreation = AOrigineCreation; }, true);
}

void TServiceExamenScolaire::Modifier(uint32_t ANumeroExamenScolaire,
                                      TypeExamenScolaire& AExamenScolaire) {
  ModifierArticleService(*this, Examens(), ANumeroExamenScolaire, AExamenScolaire, false);
}

void TServiceExamenScolaire::Supprimer(uint32_t ANumeroExamenScolaire) {
  // The existence check comes first, so an unknown number is refused before a class or a pupil is
  // touched.
  Examens().VerifierArticleExiste(ANumeroExamenScolaire, false);
  TBaseXi& base = Base();
  // The lambda captures locals by reference, so it has to run before this call returns. For exam 7
  // named by classes 3 and 5, it calls ModifierExamenScolaire with (3, 0) and (5, 0).
  SupprimerArticleService(*this, Examens(), ANumeroExamenScolaire, [&] {
    // Each service is asked for only when a row names the exam.
    for (uint32_t classe :
         TableDeBase<TXiClasse>(base).ClassesDExamenScolaire(ANumeroExamenScolaire))
      ServiceDe<IServiceClasse>(*this)->ModifierExamenScolaire(classe, 0);
    for (uint32_t eleve : TableDeBase<TXiEleve>(base).ElevesDeExamenScolaire(ANumeroExamenScolaire))
      ServiceDe<IServiceEleve>(*this)->ModifierExamenScolaire(eleve, 0);
    // Classes and pupils outlive the exam and are merely reset; a relation has no use without its
    // exam, so its row is deleted.
    for (uint32_t relation :
         TableDeBase<TXiRelationExamenScolaireMetaMatiere>(base).NumerosDExamenScolaire(
             ANumeroExamenScolaire))
      ServiceDe<IServiceRelationExamenScolaireMetaMatiere>(*this)->Supprimer(relation);
  });
}

TRef<IResultat> TServiceExamenScolaire::SupprimerTableau(
    const std::vector<uint32_t>& ATableauExamenScolaire, TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives the exams of a list the same detaching as a single deletion.
  return SupprimerTableauService(ATableauExamenScolaire, AOption, Examens(),
                                 [&](uint32_t AExamen) { Supprimer(AExamen); });
}

void TServiceExamenScolaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceExamenScolaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* examens = &Examens();
  // Method and parameter names are plain strings the compiler cannot match with the interface: a
  // parameter renamed there must be renamed here too.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), examens);
  for (const char* methode : {"ModifierOrigineCreation", "Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroExamenScolaire", RuzBase(), examens);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauExamenScolaire.Elements",
                               RuzBase(), examens);
  DeclarerArticleService(description, "Modifier", "AExamenScolaire", RuzBase(), examens);
}

}  // namespace calvane
