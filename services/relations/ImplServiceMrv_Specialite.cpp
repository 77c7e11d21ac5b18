/*
 * Creates, modifies and deletes specialities, with a descriptor that states for each operation its
 * form, its row argument and the rows it refers to. The methods build the standard forms on this
 * service and that descriptor and let them do the work, except for the creation from a label and
 * the deletion, which have their own steps. Deletion runs the cascade table first declared here,
 * and the list deletion comes back to the single one for its rows.
 */
#include "services/relations/ImplServiceMrv_Specialite.h"

#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "services/interfaces/orientation/ServiceRelationSpecialiteEtablissement.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "services/structure/VoeuxOrientation.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"

namespace calvane {

namespace {

using TFormesSpecialite = TFormesStandardLien<TXiSpecialite>;
using F = TypeFormeStandard;

// The links go through their services, then the pupils' wishes lose the speciality, each read,
// changed and written through the wishes' service.
const TEtapeCascade kEtapesSuppressionSpecialite[] = {
    {[](TBaseXi& ABase, uint32_t ASpecialite) {
       // A step is a pair: the first function finds the numbers that depend on the speciality, the
       // second receives that list and acts on it.
       return TableDeBase<TXiRelationSpecialiteOption>(ABase).NumerosDeSpecialite(ASpecialite);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       const TRef<IServiceRelationSpecialiteOption> liens =
           ServiceDe<IServiceRelationSpecialiteOption>(AService);
       for (const uint32_t lien : ALiens) liens->Supprimer(lien);
     }},
    {[](TBaseXi& ABase, uint32_t ASpecialite) {
       return TableDeBase<TXiRelationSpecialiteEtablissement>(ABase).NumerosDeSpecialite(
           ASpecialite);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       const TRef<IServiceRelationSpecialiteEtablissement> liens =
           ServiceDe<IServiceRelationSpecialiteEtablissement>(AService);
       for (const uint32_t lien : ALiens) liens->Supprimer(lien);
     }},
    {[](TBaseXi& ABase, uint32_t ASpecialite) {
       // This step finds wishes, which are kept, where the two before it find links, which are
       // deleted.
       return TableDeBase<TXiOrientationEleve>(ABase).OrientationsDeSpecialite(ASpecialite);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AVoeux) {
       // The wish arrives by reference and loses this one field; its other fields are left as they
       // were read.
       ModifierVoeuxOrientation(AService, AVoeux,
                                [](TypeOrientationEleve& AVoeu) { AVoeu.NumeroSpecialite = 0; });
     }},
};

}  // namespace

// Operations are looked up by these names, so a name changed here must change in the method that
// passes it, as with "Creer", "Modifier" and "SupprimerTableau".
const TDescripteurServiceLien& TServiceSpecialite::DescripteurStatique() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const TDescripteurServiceLien descripteur{
      "TServiceSpecialite",
      &IServiceSpecialite::Table,
      &TableLien<TXiSpecialite>,
      {{"CreerSurModele", F::CreationSurModele, "ASpecialite"},
       // Its label travels as a string: the creation is written here, its rows declared.
       {"Creer",
        F::Propre,
        "",
        {{"ANumeroOrientation", "NumeroOrientation", &TableLien<TXiOrientation>},
         {"ANumeroCree", "", &TableLien<TXiSpecialite>}}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroSpecialite",
        {{"ASpecialite", "", &TableLien<TXiSpecialite>, false, false, {}, true}}},
       {"Supprimer", F::Propre, "ANumeroSpecialite", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSpecialite",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSpecialite::CreerSurModele(TypeSpecialite& ASpecialite, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSpecialite(*this, Descripteur()).CreerSurModele(ASpecialite);
}

void TServiceSpecialite::Creer(const std::string& ALibelle, uint32_t ANumeroOrientation,
                               uint32_t& ANumeroCree) {
  const TFormesSpecialite formes(*this, Descripteur());
  // Starts from the table's new row, so the fields not set below keep the values it came with.
  TypeSpecialite specialite = formes.Table().NouvelArticle();
  specialite.Libelle = ALibelle;
  specialite.NumeroOrientation = ANumeroOrientation;
  // The references are checked before the row is written, so a refused orientation leaves no
  // speciality behind.
  formes.VerifierReferences(Descripteur().Operation("Creer"), specialite);
  ANumeroCree = formes.Table().Creer(specialite);
}

void TServiceSpecialite::Modifier(uint32_t ANumeroSpecialite, TypeSpecialite& ASpecialite) {
  TFormesSpecialite(*this, Descripteur()).Modifier("Modifier", ANumeroSpecialite, ASpecialite);
}

void TServiceSpecialite::Supprimer(uint32_t ANumeroSpecialite) {
  // The cascade works from the speciality's number, and the same steps serve a list deletion.
  SupprimerAvecEtapes(*this, TFormesSpecialite(*this, Descripteur()).Table(), ANumeroSpecialite,
                      kEtapesSuppressionSpecialite, true);
}

TRef<IResultat> TServiceSpecialite::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSpecialite, TypeOptionOperationTableau AOption) {
  // Passing the single deletion keeps the cascade in one place: a row deleted from a list loses
  // its links just as one deleted alone.
  return TFormesSpecialite(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSpecialite, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
