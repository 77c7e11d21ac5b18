/*
 * Describes the layouts a transcript template has in storage and the table classes that turn each
 * of them into the same in-memory row. The field groups are macros in pairs, one declaring members
 * and one listing their names for Boost.Describe, and the records are assembled from them so that
 * old and current layouts share one text per group. InstancierTableStockee chooses the reader by
 * base version, and the readers fill the row by matching field names. What names alone cannot
 * carry, such as the letterhead link, the origin of old rows and the obsolete tag, is left to the
 * overrides and the post-read action.
 */
#pragma once

// The stored form of the grade-transcript templates ("MAQUETTERELEVE").
// Templates before 22 had no scale title nor previous school town, and before
// 21 no count, co-signature, competence or letterhead settings; scale titles
// of bases before 24 may hold an obsolete tag, rewritten after the read.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Field groups of the stored records, in their stored order.
#define CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_TITRE                        \
  uint32_t Ident = 0;                                                   \
  TypeOrigineCreationMaquetteReleve OrigineCreation = OCMR_Utilisateur; \
  std::string Libelle;                                                  \
  std::string TitreReleve;
// Each list of names must match its group of fields, in the same order: a member left out here
// compiles, yet Boost.Describe does not see it.
#define CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_TITRE Ident, OrigineCreation, Libelle, TitreReleve

// Kept apart from the title group because the current record puts TitreDevoirBareme between the
// two, while the record before 22 has them side by side.
#define CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_ENTETE \
  bool AfficherEnteteEtablissement = false;       \
  std::string NomEntete;                          \
  bool AfficherNaissance = false;                 \
  bool AfficherRegime = false;                    \
  bool AfficherEtabPrecedent = false;
#define CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_ENTETE \
  AfficherEnteteEtablissement, NomEntete, AfficherNaissance, AfficherRegime, AfficherEtabPrecedent

// Shared by the current record and both older ones. A field added, removed or moved here changes
// the layout read from old bases too, so a new field belongs in the current record, outside the
// group.
#define CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_CORPS                     \
  bool AfficherPhotoEleve = false;                                   \
  bool AfficherNoNational = false;                                   \
  bool AfficherRedoublant = false;                                   \
  bool AfficherEffectif = false;                                     \
  bool AfficherMEF = false;                                          \
  bool AfficherDate = false;                                         \
  bool AfficherProfPrincipal = false;                                \
  bool AfficherConseilDeClasse = false;                              \
  bool AfficherCadreAdresse = false;                                 \
  TypeAffichageDestinataire AfficherDestinataire = AD_NePasAfficher; \
  bool DestinataireFormatEnveloppe = false;                          \
  bool DestinataireNomPlusPrenom = false;                            \
  bool Afficher2ndPrenom = false;                                    \
  bool AfficherMention = false;                                      \
  std::string TexteMention;                                          \
  bool AjoutMentionNoDePage = false;                                 \
  bool AfficherCommentaire = false;                                  \
  bool AfficherCoefficients = false;                                 \
  bool AfficherDateDevoir = false;                                   \
  bool AfficherMoyenneGenerale = false;                              \
  bool AfficherMoyenneClasse = false;                                \
  bool AfficherClassement = false;                                   \
  bool AfficherMoyenneDevoirs = false;                               \
  bool AfficheMoyennesInfEtSup = false;                              \
  bool AfficheMoyennesAnneeEtPeriode = false;                        \
  bool AfficherAppreciations = false;                                \
  bool AfficherAppreciationParSousService = false;                   \
  bool AfficherAbsence = false;                                      \
  bool AfficherHCoursManquees = false;                               \
  bool AfficherAbsenceInjustifiees = false;                          \
  bool AfficherRetard = false;                                       \
  bool AfficherPunition = false;                                     \
  bool AfficherSanction = false;                                     \
  bool AfficherAppreciationPiedDeReleve = false;                     \
  bool AppliquerOrdreMatiereBulletin = false;                        \
  bool AfficherSignature = false;                                    \
  bool AfficherNomSignataire = false;                                \
  bool OrientationPortrait = false;                                  \
  std::string NomSignataire;                                         \
  TypeParamEsthetiqueReleve EsthetiqueReleve;
// Names the 40 fields of the body, the largest group and the main reason for describing the
// records in levels.
#define CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_CORPS                                                     \
  AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant, AfficherEffectif, AfficherMEF,       \
      AfficherDate, AfficherProfPrincipal, AfficherConseilDeClasse, AfficherCadreAdresse,          \
      AfficherDestinataire, DestinataireFormatEnveloppe, DestinataireNomPlusPrenom,                \
      Afficher2ndPrenom, AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherCommentaire, \
      AfficherCoefficients, AfficherDateDevoir, AfficherMoyenneGenerale, AfficherMoyenneClasse,    \
      AfficherClassement, AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup,                         \
      AfficheMoyennesAnneeEtPeriode, AfficherAppreciations, AfficherAppreciationParSousService,    \
      AfficherAbsence, AfficherHCoursManquees, AfficherAbsenceInjustifiees, AfficherRetard,        \
      AfficherPunition, AfficherSanction, AfficherAppreciationPiedDeReleve,                        \
      AppliquerOrdreMatiereBulletin, AfficherSignature, AfficherNomSignataire,                     \
      OrientationPortrait, NomSignataire, EsthetiqueReleve

// Present from 21 on. IdentEntete is the stored identifier of the letterhead, not the row number
// kept in memory; the readers and ArticleVersRuz convert between them.
#define CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_FIN   \
  bool AfficherNombreAbsence = false;            \
  bool AfficherNombreAbsenceInternat = false;    \
  bool AfficherNombreAbsenceDemiPension = false; \
  bool AfficherCachetEtablissement = false;      \
  bool AfficherNomCoSignataire = false;          \
  std::string NomCoSignataire;                   \
  bool AfficherCoSignature = false;              \
  bool AfficherCompetences = false;              \
  bool AfficherItemsValides = false;             \
  bool AfficherEvaluations = false;              \
  uint32_t IdentEntete = 0;
#define CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_FIN                                                      \
  AfficherNombreAbsence, AfficherNombreAbsenceInternat, AfficherNombreAbsenceDemiPension,         \
      AfficherCachetEtablissement, AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature, \
      AfficherCompetences, AfficherItemsValides, AfficherEvaluations, IdentEntete

// The records are described in levels (a description holds a bounded number
// of fields): head, body, then the counts, co-signature and letterhead.
struct TypeRuzMaquetteReleveTete {
  // The first level holds 4 + 1 + 5 + 1 = 11 fields. With 40 in the body and 11 at the end, the
  // current record has 62.
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_TITRE
  std::string TitreDevoirBareme;
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_ENTETE
  bool AfficherVilleEtabPrecedent = false;
};
// The two fields written out by hand are named at the places they have in the struct. They are the
// whole difference from the head before 22.
BOOST_DESCRIBE_STRUCT(TypeRuzMaquetteReleveTete, (),
                      (CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_TITRE, TitreDevoirBareme,
                       CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_ENTETE, AfficherVilleEtabPrecedent))

struct TypeRuzMaquetteReleveCorps : TypeRuzMaquetteReleveTete {
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_CORPS
};
// Naming the base struct here lets a walk over the description reach the inherited fields; without
// it only the fields of this level would be seen.
BOOST_DESCRIBE_STRUCT(TypeRuzMaquetteReleveCorps, (TypeRuzMaquetteReleveTete),
                      (CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_CORPS))

struct TypeRuzMaquetteReleve : TypeRuzMaquetteReleveCorps {
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_FIN
};
BOOST_DESCRIBE_STRUCT(TypeRuzMaquetteReleve, (TypeRuzMaquetteReleveCorps),
                      (CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_FIN))

// Before 22: no scale title nor previous school town.
struct TypeRuzMaquetteReleveTeteCvlAvant22 {
  // Joins the two groups with nothing between or after them, giving 9 fields against 11 in the
  // current head.
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_TITRE
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_ENTETE
};
BOOST_DESCRIBE_STRUCT(TypeRuzMaquetteReleveTeteCvlAvant22, (),
                      (CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_TITRE,
                       CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_ENTETE))

// Before 21: the record ends with the footer styles.
struct TypeRuzMaquetteReleveCvlAvant21_0_0 : TypeRuzMaquetteReleveTeteCvlAvant22 {
  // Stops after the body, so the record has 9 + 40 = 49 fields. A row read from it gets no count,
  // co-signature, competence or letterhead value from storage.
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_CORPS
};
BOOST_DESCRIBE_STRUCT(TypeRuzMaquetteReleveCvlAvant21_0_0, (TypeRuzMaquetteReleveTeteCvlAvant22),
                      (CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_CORPS))

struct TypeRuzMaquetteReleveCvlAvant22_0_0 : TypeRuzMaquetteReleveCvlAvant21_0_0 {
  // The later layout extends the earlier one: adding the 11 last fields to the 49 gives 60, two
  // fewer than the current record.
  CALVANE_CHAMPS_RUZ_MAQUETTE_RELEVE_FIN
};
BOOST_DESCRIBE_STRUCT(TypeRuzMaquetteReleveCvlAvant22_0_0, (TypeRuzMaquetteReleveCvlAvant21_0_0),
                      (CALVANE_NOMS_RUZ_MAQUETTE_RELEVE_FIN))

class TRuzMaquetteReleve : public TRuzXiMrvType<TXiMaquetteReleve, TypeRuzMaquetteReleve> {
  // The declared parent is TRuzXiMrv, which steps over the template base; the other stored tables
  // here do the same.
  CALVANE_CLASSE(TRuzMaquetteReleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // Copies fields by name, then turns the stored letterhead identifier into a row number.
  void RuzVersArticle(const TypeRuzMaquetteReleve& ARuz, TypeMaquetteReleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  // Only this class overrides the writing direction; the three classes for older bases define
  // reading alone.
  void ArticleVersRuz(const TypeMaquetteReleve& AArticle, TypeRuzMaquetteReleve& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Replaces a scale title holding "<<BarèmeGénéral>>" by "/<<Barème>>",
// directly in the in-memory table.
class TActionRemplacementBalisesMaquetteReleve : public TActionPostLectureArticle {
 public:
  // Keeps a reference, so the table must outlive the action.
  explicit TActionRemplacementBalisesMaquetteReleve(TXiMaquetteReleve& ATable) : FTable(ATable) {}

 protected:
  // Receives only a row number and fetches the row from the table, so it can work only once the
  // row has been stored there. That is why the reader arms the action instead of correcting the
  // title itself. AErreur is not filled in; an exception from the table goes to the caller.
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TXiMaquetteReleve& FTable;
};

// The current record of bases from 22 to 24, whose rows get the tag
// rewriting.
class TRuzMaquetteReleveAvant24_0_0_
    : public TRuzXiMrvTypeAncien<TXiMaquetteReleve, TypeRuzMaquetteReleve> {
  // Has the same record type as the current table, since the layout is the same from 22 on; only
  // the content of the scale title sets these bases apart.
  CALVANE_CLASSE(TRuzMaquetteReleveAvant24_0_0_, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

  // Not owned: the table holds the action through AjouterActionPostLecture, and this pointer lets
  // the reader arm it. InstancierTableStockee must set it before rows are read, because a row read
  // while it is null keeps its old tag.
  TActionRemplacementBalisesMaquetteReleve* ActionBalises = nullptr;

 protected:
  // Does the work of the current reader, then arms the action for the row. The stored origin is
  // kept here, unlike in the two older readers.
  void RuzVersArticle(const TypeRuzMaquetteReleve& ARuz, TypeMaquetteReleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Serves bases at 21. Its record already has a letterhead identifier to translate, but the origin
// is worked out from the label.
class TRuzMaquetteReleveCvlAvant22_0_0_
    : public TRuzXiMrvTypeAncien<TXiMaquetteReleve, TypeRuzMaquetteReleveCvlAvant22_0_0> {
  CALVANE_CLASSE(TRuzMaquetteReleveCvlAvant22_0_0_, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzMaquetteReleveCvlAvant22_0_0& ARuz, TypeMaquetteReleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Serves bases before 21. With no letterhead in the record, the row keeps the default number and
// nothing has to be looked up in another table.
class TRuzMaquetteReleveCvlAvant21_0_0_
    : public TRuzXiMrvTypeAncien<TXiMaquetteReleve, TypeRuzMaquetteReleveCvlAvant21_0_0> {
  CALVANE_CLASSE(TRuzMaquetteReleveCvlAvant21_0_0_, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // The error parameter is unused in this reader, as it resolves no link.
  void RuzVersArticle(const TypeRuzMaquetteReleveCvlAvant21_0_0& ARuz, TypeMaquetteReleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The fixed template "Standard". The template services are not in this
// program yet: a missing template is created on the table itself.
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiaux {
 public:
  // The standard template is made through the base's template service when the base lists it.
  TGestionnaireArticlesInitiauxMaquetteReleve(TXiMaquetteReleve& ATable, const TBaseXi* ABase)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  // The flag forbids only the making of a new row. A template found by its label is still given
  // the standard origin, which writes to the table, so a call with true may change data.
  void CreerArticlesSysteme(bool ACreationInterdite);

 private:
  // Used for the searches, for creation without a service, and for marking the origin even when
  // the service made the row.
  TXiMaquetteReleve& FTable;
  // Serves only to look up the template service; the rows themselves are reached through FTable.
  const TBaseXi* FBase;
};

// The table is read by the base's version, given the manager of its default rows, converted after
// reading.
TRuzXi* InstancierTableStockee(const TXiMaquetteReleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// The readers of bases before 22 and the manager must use this same text, or a template taken for
// standard on reading would not match the label that is searched or created.
std::string LibelleMaquetteReleveStandard();
// The complete title that replaces an obsolete one, including the leading slash, and not just the
// new tag.
std::string TitreBaremeMaquetteReleve();

// Declares the unit's resource texts.
void EnregistrerRuzTableMrv_MaquetteReleve();

}  // namespace calvane
