/*
 * Lays out the row of a report-card model and the table that holds such rows. The row is built by
 * inheritance in three levels, whose fields come mostly from macros, each paired with a second
 * macro that lists the same names for the Boost.Describe descriptions. Enumerations index several
 * of the row's arrays, so their order is part of the layout. The table adds lookups, display
 * queries and a set of fixed models, which it refuses to have modified or deleted once their
 * numbers are registered.
 */
#pragma once

// Report-card models: name and title, the header items, columns and footer
// blocks shown, the labels of the appraisals, the look of each footer block,
// the signatories and the letterhead. One fixed model, "Standard", is the
// table's standard model.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/TableauParEnum.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;
// Held by reference only, so the declaration is enough here; the source file includes the full
// type.
class TXiEntete;

// The first value is both the default of a row and the one the origin index leaves out, so a row
// whose origin is not set counts as a user model.
enum TypeOrigineCreationBulletin : uint8_t { OCB_Utilisateur, OCB_Pre_Standard };
// Boost.Describe knows only the enumerators listed here. A value added to the enumeration but not
// to this list compiles, yet code that walks the description does not see it; the same holds for
// the other described enumerations.
BOOST_DESCRIBE_ENUM(TypeOrigineCreationBulletin, OCB_Utilisateur, OCB_Pre_Standard)

enum TypeAffichageDestinataire : uint8_t { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
BOOST_DESCRIBE_ENUM(TypeAffichageDestinataire, AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse)

enum TypeModeCalculEvolution : uint8_t { ASaisir, ComparaisonEleve, ComparaisonClasse };
BOOST_DESCRIBE_ENUM(TypeModeCalculEvolution, ASaisir, ComparaisonEleve, ComparaisonClasse)

enum TypeAppreciationGenerale : uint8_t {
  // The values are positions in AppreciationsGenerales. Inserting one in the middle shifts those
  // after it: AG_CPE is 6 and AG_Mention 7, and a new value before them would make them 7 and 8,
  // so numbers kept from the former order would point at the wrong label.
  AG_Assiduite,
  AG_Autonomie,
  AG_Globale,
  AG_Commentaire1,
  AG_Commentaire2,
  AG_Commentaire3,
  AG_CPE,
  AG_Mention
};
BOOST_DESCRIBE_ENUM(TypeAppreciationGenerale, AG_Assiduite, AG_Autonomie, AG_Globale,
                    AG_Commentaire1, AG_Commentaire2, AG_Commentaire3, AG_CPE, AG_Mention)

enum TypePilierDeCompetenceEnGenre : uint8_t {
  // Positions in AfficherPilier, one display flag for each value.
  PC_Languefrancaise,
  PC_Languevivanteetrangere,
  PC_Mathematiqueetculturescientique,
  PC_Informationetcommunication,
  PC_Culturehumaniste,
  PC_Socialeetcivique,
  PC_Autonomieetinitiative,
  PC_CompetencesPersonnalisees
};
BOOST_DESCRIBE_ENUM(TypePilierDeCompetenceEnGenre, PC_Languefrancaise, PC_Languevivanteetrangere,
                    PC_Mathematiqueetculturescientique, PC_Informationetcommunication,
                    PC_Culturehumaniste, PC_Socialeetcivique, PC_Autonomieetinitiative,
                    PC_CompetencesPersonnalisees)

// The footer blocks of a report card, in their current order.
enum TypeBlocsPiedDeBulletin : uint8_t {
  // Positions in EsthetiqueBulletin, which holds a frame and a background colour for each block.
  // Moving a value moves the look of its block with it.
  BPB_VieScolaire,
  BPB_Orientation,
  BPB_Certificat,
  BPB_Competence,
  BPB_AppreciationCDC,
  BPB_Commentaire,
  BPB_Stages,
  BPB_Signataire,
  BPB_BulletinDeClasse
};
BOOST_DESCRIBE_ENUM(TypeBlocsPiedDeBulletin, BPB_VieScolaire, BPB_Orientation, BPB_Certificat,
                    BPB_Competence, BPB_AppreciationCDC, BPB_Commentaire, BPB_Stages,
                    BPB_Signataire, BPB_BulletinDeClasse)

struct TypeEvolutionEleve {
  bool Affiche = false;
  TypeModeCalculEvolution GenreEvolution = ASaisir;
  uint32_t Tolerance = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEvolutionEleve, (), (Affiche, GenreEvolution, Tolerance))

struct TypeIntituleBulletin {
  // The label is kept apart from the flag, so a hidden item does not lose its text: a new model
  // has "Progression" as its second column label with Affiche false.
  std::string IntituleBulletin;
  bool Affiche = false;
};
BOOST_DESCRIBE_STRUCT(TypeIntituleBulletin, (), (IntituleBulletin, Affiche))

struct TypeParamPunitionsBulletin {
  bool AfficherTotal = false;
  bool AfficherDetail = false;
};
// The alias on the next line makes the settings for sanctions the very same type as those for
// punishments. A field added to one appears in both, and functions cannot be overloaded on the two
// names.
BOOST_DESCRIBE_STRUCT(TypeParamPunitionsBulletin, (), (AfficherTotal, AfficherDetail))
using TypeParamSanctionsBulletin = TypeParamPunitionsBulletin;

// The flags for the pillars and the two flags after them are independent here; nothing in the
// structure clears one when another changes.
struct TypeAffichageCompetence {
  TTableauParEnum<TypePilierDeCompetenceEnGenre, bool> AfficherPilier;
  bool AfficherCompetenceAcquise = false;
  bool AfficherResultat = false;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageCompetence, (),
                      (AfficherPilier, AfficherCompetenceAcquise, AfficherResultat))

struct TypeAffichageAbsencePourBulletinClasse {
  // The six flags are plain settings, and the structure does not tie them together. Code that
  // reads them must decide what to do when both the detail of unjustified absences and the
  // restriction to them are set.
  bool AfficherAbsences = false;
  bool PreciserAbsencesInjustifiees = false;
  bool AfficherUniquementInjustifiees = false;
  bool AfficherRetards = false;
  bool AfficherPunitions = false;
  bool AfficherSanctions = false;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageAbsencePourBulletinClasse, (),
                      (AfficherAbsences, PreciserAbsencesInjustifiees,
                       AfficherUniquementInjustifiees, AfficherRetards, AfficherPunitions,
                       AfficherSanctions))

struct TypeEsthetiqueBulletin {
  bool AvecCadre = false;
  // The default 0 is black. InitialiserNouvelArticle replaces it with white for each block, so a
  // row made without that method keeps black backgrounds.
  TColor CouleurFond = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEsthetiqueBulletin, (), (AvecCadre, CouleurFond))

// The teachers' appraisal columns 1 to 3.
using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
using TypeTableauVisibiliteOrientation = TTableauParEnum<TypeGenreOrientation, bool>;
using TypeTableauAppreciationsGenerales =
    TTableauParEnum<TypeAppreciationGenerale, TypeIntituleBulletin>;
using TypeParamEsthetiqueBulletin =
    TTableauParEnum<TypeBlocsPiedDeBulletin, TypeEsthetiqueBulletin>;

// The fields every stored form of a model shares with the row, in their
// order, split where a later version inserted fields.
#define CALVANE_CHAMPS_BULLETIN_IDENTITE                         \
  uint32_t Ident = 0;                                            \
  TypeOrigineCreationBulletin OrigineCreation = OCB_Utilisateur; \
  std::string Nom;                                               \
  std::string Titre;                                             \
  bool AfficherEnTete = false;                                   \
  std::string NomEntete;                                         \
  bool AfficherNaissance = false;                                \
  bool Afficher2ndPrenom = false;                                \
  bool AfficherNoNational = false;                               \
  bool AfficherPhotoEleve = false;                               \
  bool AfficherRegime = false;                                   \
  bool AfficherRedoublant = false;                               \
  bool AfficherEtabPrecedent = false;
// Must name the same fields as the macro above. A field left out here still exists in the row but
// is absent from its description; a name without its field fails to compile where the description
// is expanded.
#define CALVANE_NOMS_BULLETIN_IDENTITE                                              \
  Ident, OrigineCreation, Nom, Titre, AfficherEnTete, NomEntete, AfficherNaissance, \
      Afficher2ndPrenom, AfficherNoNational, AfficherPhotoEleve, AfficherRegime,    \
      AfficherRedoublant, AfficherEtabPrecedent

// The types named here are looked up where the macro is expanded, not where it is defined. Each
// line but the last must end with a backslash, and a comment opened with two slashes inside would
// swallow the rest of the macro, because lines are joined before comments are removed.
#define CALVANE_CHAMPS_BULLETIN_CORPS                                \
  bool AfficherEffectif = false;                                     \
  bool AfficherMEF = false;                                          \
  bool AfficherProfPrincipal = false;                                \
  bool AfficherDateConseil = false;                                  \
  TypeAffichageDestinataire AfficherDestinataire = AD_NePasAfficher; \
  bool DestinataireNomPlusPrenom = false;                            \
  bool DestinataireFormatEnveloppe = false;                          \
  bool AfficherDateDuJour = false;                                   \
  bool AfficherMention = false;                                      \
  std::string TexteMention;                                          \
  bool AjoutMentionNoDePage = false;                                 \
  bool AfficherVolumeHoraire = false;                                \
  bool AfficherCoefficient = false;                                  \
  bool AfficherNombreDevoirs = false;                                \
  bool AfficherMoyenneEleve = false;                                 \
  bool GriserLaColonne = false;                                      \
  bool AfficherMoyenneEleveEnGras = false;                           \
  bool AfficherNbPointsEleve = false;                                \
  bool AfficherMoyenneClasse = false;                                \
  bool AfficherMoyenneInfSup = false;                                \
  bool AfficherRappelMoyenne = false;                                \
  bool AfficherMoyenneAnnuelle = false;                              \
  bool AfficherClassementEleve = false;                              \
  TypeEvolutionEleve EvolutionEleve;                                 \
  bool AfficherMoyenneGenerale = false;                              \
  TypeTableauAppreciationsProfesseurs Appreciations;                 \
  uint32_t NombreAppreciations = 0;                                  \
  bool AfficherMoyenneSupInf_Classe = false;                         \
  bool AfficherRepartitionMoyenne_Classe = false;                    \
  bool AfficherAbsences_Pied = false;                                \
  bool AfficherCadreAdresse = false;                                 \
  bool AfficherAbsencesInjustifiees_Pied = false;                    \
  bool AfficherRetards_Pied = false;                                 \
  bool AfficherHCoursManquees_Pied = false;                          \
  TypeParamPunitionsBulletin ParamAffPunitions;                      \
  TypeParamSanctionsBulletin ParamAffSanctions;                      \
  TypeTableauVisibiliteOrientation OrientationVisible;               \
  TypeTableauAppreciationsGenerales AppreciationsGenerales;          \
  uint32_t NombreAppreciationsGenerales = 0;                         \
  TypeIntituleBulletin ASSR;                                         \
  TypeIntituleBulletin B2I;                                          \
  TypeIntituleBulletin AFPS;                                         \
  TypeAffichageCompetence AffichageCompetence;
// Follows the order of the field macro, so that a walk through the description meets the fields in
// the order in which the row declares them.
#define CALVANE_NOMS_BULLETIN_CORPS                                                                \
  AfficherEffectif, AfficherMEF, AfficherProfPrincipal, AfficherDateConseil, AfficherDestinataire, \
      DestinataireNomPlusPrenom, DestinataireFormatEnveloppe, AfficherDateDuJour, AfficherMention, \
      TexteMention, AjoutMentionNoDePage, AfficherVolumeHoraire, AfficherCoefficient,              \
      AfficherNombreDevoirs, AfficherMoyenneEleve, GriserLaColonne, AfficherMoyenneEleveEnGras,    \
      AfficherNbPointsEleve, AfficherMoyenneClasse, AfficherMoyenneInfSup, AfficherRappelMoyenne,  \
      AfficherMoyenneAnnuelle, AfficherClassementEleve, EvolutionEleve, AfficherMoyenneGenerale,   \
      Appreciations, NombreAppreciations, AfficherMoyenneSupInf_Classe,                            \
      AfficherRepartitionMoyenne_Classe, AfficherAbsences_Pied, AfficherCadreAdresse,              \
      AfficherAbsencesInjustifiees_Pied, AfficherRetards_Pied, AfficherHCoursManquees_Pied,        \
      ParamAffPunitions, ParamAffSanctions, OrientationVisible, AppreciationsGenerales,            \
      NombreAppreciationsGenerales, ASSR, B2I, AFPS, AffichageCompetence

// A group of its own, so that a structure can take the body fields without these two.
#define CALVANE_CHAMPS_BULLETIN_ITEMS \
  bool AfficherItemsValides = false;  \
  bool AfficherEvaluations = false;
#define CALVANE_NOMS_BULLETIN_ITEMS AfficherItemsValides, AfficherEvaluations

// OrientationPortrait is false by default, whereas InitialiserNouvelArticle sets it to true; the
// defaults of the macros are only the blank state of a row, not the settings of a new model.
#define CALVANE_CHAMPS_BULLETIN_SIGNATAIRE                               \
  bool AfficherResponsable = false;                                      \
  std::string NomSignataire;                                             \
  bool AfficherSignature = false;                                        \
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse; \
  bool OrientationPortrait = false;
#define CALVANE_NOMS_BULLETIN_SIGNATAIRE                                                 \
  AfficherResponsable, NomSignataire, AfficherSignature, AffichageAbsenceBulletinClasse, \
      OrientationPortrait

// The co-signatory has a flag for the name, the name itself and a flag for the signature. A new
// model receives a name here but leaves both flags false.
#define CALVANE_CHAMPS_BULLETIN_COSIGNATAIRE     \
  bool AfficherECTS = false;                     \
  bool AfficherOrientationComplete = false;      \
  bool AfficherNombreAbsenceInternat = false;    \
  bool AfficherNombreAbsenceDemiPension = false; \
  bool AfficherCachetEtablissement = false;      \
  bool AfficherNomCoSignataire = false;          \
  std::string NomCoSignataire;                   \
  bool AfficherCoSignature = false;
#define CALVANE_NOMS_BULLETIN_COSIGNATAIRE                                                    \
  AfficherECTS, AfficherOrientationComplete, AfficherNombreAbsenceInternat,                   \
      AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement, AfficherNomCoSignataire, \
      NomCoSignataire, AfficherCoSignature

// InitialiserNouvelArticle sets none of these, so in a new model the label is empty and the flags
// are false.
#define CALVANE_CHAMPS_BULLETIN_STAGES             \
  TypeIntituleBulletin AppreciationProfPrincipal;  \
  bool AfficherInfosGeneralesStages = false;       \
  bool AfficherEntrepriseStage = false;            \
  bool AfficherAppreciationsProfReferents = false; \
  bool AfficherAppreciationsMDS = false;
#define CALVANE_NOMS_BULLETIN_STAGES                                                \
  AppreciationProfPrincipal, AfficherInfosGeneralesStages, AfficherEntrepriseStage, \
      AfficherAppreciationsProfReferents, AfficherAppreciationsMDS

// The row is described in three levels (a description holds a bounded
// number of fields): identity, body, then signatories and footer.
struct TypeBulletinIdentite {
  // The field added after the macro belongs to this row only; putting it inside would give it to
  // every structure that expands the macro.
  CALVANE_CHAMPS_BULLETIN_IDENTITE
  bool AfficherVilleEtabPrecedent = false;
};
// The second argument lists the base classes, empty for this first level, and the third the fields
// of this level alone.
BOOST_DESCRIBE_STRUCT(TypeBulletinIdentite, (),
                      (CALVANE_NOMS_BULLETIN_IDENTITE, AfficherVilleEtabPrecedent))

struct TypeBulletinCorps : TypeBulletinIdentite {
  CALVANE_CHAMPS_BULLETIN_CORPS
};
// Naming the base lets code that asks for inherited members reach the identity fields, which are
// not listed again here.
BOOST_DESCRIBE_STRUCT(TypeBulletinCorps, (TypeBulletinIdentite), (CALVANE_NOMS_BULLETIN_CORPS))

struct TypeBulletin : TypeBulletinCorps {
  // The groups are interleaved with EsthetiqueBulletin and NumeroEntete, which stand outside the
  // macros. The description below repeats this sequence, so a field or group moved here must be
  // moved there as well.
  CALVANE_CHAMPS_BULLETIN_ITEMS
  CALVANE_CHAMPS_BULLETIN_SIGNATAIRE
  TypeParamEsthetiqueBulletin EsthetiqueBulletin;
  CALVANE_CHAMPS_BULLETIN_COSIGNATAIRE
  uint32_t NumeroEntete = 0;
  CALVANE_CHAMPS_BULLETIN_STAGES
};
BOOST_DESCRIBE_STRUCT(TypeBulletin, (TypeBulletinCorps),
                      (CALVANE_NOMS_BULLETIN_ITEMS, CALVANE_NOMS_BULLETIN_SIGNATAIRE,
                       EsthetiqueBulletin, CALVANE_NOMS_BULLETIN_COSIGNATAIRE, NumeroEntete,
                       CALVANE_NOMS_BULLETIN_STAGES))

class TXiBulletin : public TXiMrv<TypeBulletin> {
  CALVANE_CLASSE(TXiBulletin, TXiMrv<TypeBulletin>)

 public:
  // Takes the letterhead table from the same base, so the numbers in NumeroEntete and the rows
  // they point to belong together.
  static std::unique_ptr<TXiBulletin> CreerDansBase(TBaseXi& ABase);
  // Keeps the letterheads for its whole life.
  explicit TXiBulletin(TXiEntete& AEntetes);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeBulletin& ABulletin) const override;
  void Vider() override;
  // Depends only on the set of registered numbers, not on OrigineCreation: a predefined model
  // stays modifiable and deletable until AjouterBulletinFixe has been called for it, and again
  // after Vider.
  bool ArticleModifiable(uint32_t ABulletin) override { return !EstBulletinFixe(ABulletin); }
  bool ArticleSupprimable(uint32_t ABulletin) override { return !EstBulletinFixe(ABulletin); }
  // At most one model per predefined origin.
  int32_t PredicatIndexOrigine(const TypeBulletin& ABulletin) const;

  uint32_t ChercherParOrigine(TypeOrigineCreationBulletin AOrigine);
  uint32_t ChercherParNom(const std::string& ANom);

  // The fixed models and the standard one, set by the loading layer.
  void AjouterBulletinFixe(uint32_t ABulletin) { FBulletinsFixes.Add(ABulletin); }
  bool EstBulletinFixe(uint32_t ABulletin) const { return FBulletinsFixes.Contains(ABulletin); }
  // 0 until the standard model has been set, and again after Vider.
  uint32_t BulletinStandard() const { return FBulletinStandard; }
  // Does not make the model a fixed one; that takes a separate call to AjouterBulletinFixe.
  void SetBulletinStandard(uint32_t ABulletin) { FBulletinStandard = ABulletin; }

  // Whether the teachers' appraisal column ARang (1..3) is shown; false for
  // any other rank or a missing model.
  bool AfficherAppreciation(uint32_t ABulletin, uint32_t ARang) const;
  bool AfficherAppreciationGenerale(uint32_t ABulletin, TypeAppreciationGenerale AGenre) const {
    // The existence test comes first and stops the evaluation, so the row of a missing model is
    // not read and the answer is false. The flag alone decides; NombreAppreciationsGenerales is
    // not consulted.
    return ArticleExiste(ABulletin) && Donnees(ABulletin).AppreciationsGenerales[AGenre].Affiche;
  }
  // How many of the three columns are shown.
  int32_t NombreAppreciationsAffichees(uint32_t ABulletin) const;
  bool EstBulletinAvecECTS(uint32_t ABulletin) const {
    return ArticleExiste(ABulletin) && Donnees(ABulletin).AfficherECTS;
  }
  // The name of the standard model, case ignored in the user's locale, blanks
  // kept: older bases knew the standard model by its name only.
  static bool EstNomStandard(std::string_view ANom);

 private:
  // Not owned. It is read each time a new model is initialised, not only in the constructor.
  TXiEntete& FEntetes;
  // Holds predefined models only, through PredicatIndexOrigine. A change to that predicate must
  // agree with ChercherParOrigine, which returns 0 for user models without searching.
  TIndex* FIndexOrigine;
  TIndex* FIndexNom;
  // Row numbers, not copies of rows, which is why Vider must clear them together with the rows.
  TypeEnsembleCardinal FBulletinsFixes;
  uint32_t FBulletinStandard = 0;
};

}  // namespace calvane
