/*
 * Defines the transcript template row and the table that stores it, and protects the standard
 * template from users. The row is split over a base struct and a derived one, each described to
 * Boost.Describe so that generic code can walk its fields by name. One origin value,
 * OCMR_Pre_Standard, decides whether a row enters the origin index and whether it may be changed
 * or deleted. The number in MaquetteStandard is kept beside the rows, so the table has to clear it
 * itself when it is emptied.
 */
#pragma once

// Grade-transcript templates: titles, the identity, absence, average,
// appraisal, signature and competence blocks shown, the look of the footer
// blocks and the letterhead. One fixed template, "Standard", is the one a new
// class takes.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/collections/TableauParEnum.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;
class TXiEntete;

// OCMR_Utilisateur is 0 and also the default of the row, so a template counts as a user's own
// unless its origin is set explicitly.
enum TypeOrigineCreationMaquetteReleve : uint8_t { OCMR_Utilisateur, OCMR_Pre_Standard };
// The enumerators are repeated by hand: one added to the enum but not here stays invisible to code
// that walks the description.
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMaquetteReleve, OCMR_Utilisateur, OCMR_Pre_Standard)

enum TypeBlocsPiedDeReleve : uint8_t { BPR_VieScolaire, BPR_Appreciation };
BOOST_DESCRIBE_ENUM(TypeBlocsPiedDeReleve, BPR_VieScolaire, BPR_Appreciation)

struct TypeEsthetiqueReleve {
  bool AvecCadre = false;
  TColor CouleurFond = 0;
};
// The empty first list says that the struct has no described base.
BOOST_DESCRIBE_STRUCT(TypeEsthetiqueReleve, (), (AvecCadre, CouleurFond))

using TypeParamEsthetiqueReleve = TTableauParEnum<TypeBlocsPiedDeReleve, TypeEsthetiqueReleve>;

// The row is described in two levels (a description holds a bounded number
// of fields): up to the sanctions, then the counts, signatures and footer.
struct TypeMaquetteReleveDebut {
  // In a fresh row every switch is off, every text is empty and every number is 0.
  // InitialiserNouvelArticle then changes the letterhead alone.
  uint32_t Ident = 0;
  TypeOrigineCreationMaquetteReleve OrigineCreation = OCMR_Utilisateur;
  std::string Libelle;
  std::string TitreReleve;
  std::string TitreDevoirBareme;
  bool AfficherEnteteEtablissement = false;
  std::string NomEntete;
  bool AfficherNaissance = false;
  bool AfficherRegime = false;
  bool AfficherEtabPrecedent = false;
  bool AfficherVilleEtabPrecedent = false;
  bool AfficherPhotoEleve = false;
  bool AfficherNoNational = false;
  bool AfficherRedoublant = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherDate = false;
  bool AfficherProfPrincipal = false;
  bool AfficherConseilDeClasse = false;
  bool AfficherCadreAdresse = false;
  TypeAffichageDestinataire AfficherDestinataire = AD_NePasAfficher;
  bool DestinataireFormatEnveloppe = false;
  bool DestinataireNomPlusPrenom = false;
  bool Afficher2ndPrenom = false;
  // The switch and its text are separate fields, so turning the mention off does not by itself
  // erase TexteMention.
  bool AfficherMention = false;
  std::string TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherCommentaire = false;
  bool AfficherCoefficients = false;
  bool AfficherDateDevoir = false;
  bool AfficherMoyenneGenerale = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherClassement = false;
  bool AfficherMoyenneDevoirs = false;
  bool AfficheMoyennesInfEtSup = false;
  bool AfficheMoyennesAnneeEtPeriode = false;
  bool AfficherAppreciations = false;
  bool AfficherAppreciationParSousService = false;
  bool AfficherAbsence = false;
  bool AfficherHCoursManquees = false;
  bool AfficherAbsenceInjustifiees = false;
  bool AfficherRetard = false;
  bool AfficherPunition = false;
  bool AfficherSanction = false;
};
// A field added to the struct must be added here too, under the same spelling. The code compiles
// without it, but a walk over the description would skip the field.
BOOST_DESCRIBE_STRUCT(
    TypeMaquetteReleveDebut, (),
    (Ident, OrigineCreation, Libelle, TitreReleve, TitreDevoirBareme, AfficherEnteteEtablissement,
     NomEntete, AfficherNaissance, AfficherRegime, AfficherEtabPrecedent,
     AfficherVilleEtabPrecedent, AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant,
     AfficherEffectif, AfficherMEF, AfficherDate, AfficherProfPrincipal, AfficherConseilDeClasse,
     AfficherCadreAdresse, AfficherDestinataire, DestinataireFormatEnveloppe,
     DestinataireNomPlusPrenom, Afficher2ndPrenom, AfficherMention, TexteMention,
     AjoutMentionNoDePage, AfficherCommentaire, AfficherCoefficients, AfficherDateDevoir,
     AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement, AfficherMoyenneDevoirs,
     AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode, AfficherAppreciations,
     AfficherAppreciationParSousService, AfficherAbsence, AfficherHCoursManquees,
     AfficherAbsenceInjustifiees, AfficherRetard, AfficherPunition, AfficherSanction))

struct TypeMaquetteReleve : TypeMaquetteReleveDebut {
  // These fields continue the same row: code holding a TypeMaquetteReleve reads them and the
  // inherited ones alike.
  bool AfficherNombreAbsence = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherAppreciationPiedDeReleve = false;
  bool AppliquerOrdreMatiereBulletin = false;
  bool AfficherSignature = false;
  bool AfficherNomSignataire = false;
  bool AfficherNomCoSignataire = false;
  std::string NomCoSignataire;
  bool AfficherCoSignature = false;
  bool OrientationPortrait = false;
  std::string NomSignataire;
  // Holds one frame flag and one background colour per footer block, so BPR_VieScolaire can be
  // framed while BPR_Appreciation is not.
  TypeParamEsthetiqueReleve EsthetiqueReleve;
  bool AfficherCompetences = false;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
  // Refers to a row of the letterhead table, as declared in DeclarerReferencements. It stays 0 in
  // a row that did not go through InitialiserNouvelArticle or get a number otherwise.
  uint32_t NumeroEntete = 0;
};
// Naming the base here links the two levels: a walk that asks for inherited members also reaches
// the fields of TypeMaquetteReleveDebut.
BOOST_DESCRIBE_STRUCT(TypeMaquetteReleve, (TypeMaquetteReleveDebut),
                      (AfficherNombreAbsence, AfficherNombreAbsenceInternat,
                       AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement,
                       AfficherAppreciationPiedDeReleve, AppliquerOrdreMatiereBulletin,
                       AfficherSignature, AfficherNomSignataire, AfficherNomCoSignataire,
                       NomCoSignataire, AfficherCoSignature, OrientationPortrait, NomSignataire,
                       EsthetiqueReleve, AfficherCompetences, AfficherItemsValides,
                       AfficherEvaluations, NumeroEntete))

class TXiMaquetteReleve : public TXiMrv<TypeMaquetteReleve> {
  CALVANE_CLASSE(TXiMaquetteReleve, TXiMrv<TypeMaquetteReleve>)

 public:
  // The caller owns the table returned. The letterhead table is found in ABase and only referred
  // to, so it must outlive this one.
  static std::unique_ptr<TXiMaquetteReleve> CreerDansBase(TBaseXi& ABase);
  // Keeps the letterheads for its whole life.
  explicit TXiMaquetteReleve(TXiEntete& AEntetes);

  void DeclarerReferencements() override;
  // A new template prints the base's default letterhead.
  void InitialiserNouvelArticle(TypeMaquetteReleve& AArticle) const override;

  void Vider() override {
    TXiMrv<TypeMaquetteReleve>::Vider();
    // The inherited Vider knows nothing of this number. Left as it was, it would still name a
    // template that the table no longer holds.
    MaquetteStandard = 0;
  }

  // At most one standard template.
  int32_t PredicatIndexOrigine(const TypeMaquetteReleve& AMaquette) const {
    // User templates stay out of the index, so there can be many of them without breaking the
    // uniqueness asked for the standard one.
    return AMaquette.OrigineCreation == OCMR_Pre_Standard ? modeUnique : modeNonIndexe;
  }
  // The standard template is kept whatever the users ask.
  bool ArticleModifiable(uint32_t AMaquette) override { return !EstStandard(AMaquette); }
  // The same test guards deletion as guards changes, so the two answers cannot differ for a given
  // template.
  bool ArticleSupprimable(uint32_t AMaquette) override { return !EstStandard(AMaquette); }
  // The origin is read from the row and not compared with MaquetteStandard, so the protection
  // already works before the loading layer has set that number.
  bool EstStandard(uint32_t AMaquette) const {
    // Existence is tested first because Donnees is then read only for a row that is there. A
    // number without a row is not standard.
    return ArticleExiste(AMaquette) && Donnees(AMaquette).OrigineCreation == OCMR_Pre_Standard;
  }
  // The name of the standard template, blanks around it and case ignored:
  // older bases knew it by its name only.
  static bool EstNomStandard(std::string_view ANom);

  // 0 when none.
  uint32_t ChercherParOrigine(TypeOrigineCreationMaquetteReleve AOrigine);
  // Ends in the same index call as ChercherParOrigine, so a label that is not found is reported in
  // the same way.
  uint32_t ChercherParLibelle(const std::string& ALibelle);

  // The standard template ("Standard", origin OCMR_Pre_Standard), set by the
  // loading layer; 0 before.
  uint32_t MaquetteStandard = 0;

 private:
  // Bound once by the constructor, then used for the reference declaration and for the default
  // letterhead of new templates.
  TXiEntete& FEntetes;
  // The index pointers are set in the constructor and not reassigned or deleted by this class.
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  TIndex* FIndexEntete;
};

}  // namespace calvane
