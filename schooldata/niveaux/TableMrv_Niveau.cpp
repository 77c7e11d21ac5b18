/*
 * Manages the school's levels: their indexes and display orders, the rights to change them, and
 * the searches that find one from a label, an origin or a class name. Two notions coexist. The
 * origin is stored in the row and reached through a filtered index, while the designation is a
 * separate array that ties each genre, from 1 to kNombreGenres, to a level number. DesignerNiveau
 * fills that array and Vider resets it, so searches by class name depend on the designations
 * having been made first.
 */
#include "schooldata/niveaux/TableMrv_Niveau.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/serialisation/Comparaisons.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/Casse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Turns an option's rank into its mask: rank 3 gives 8. The result fits a byte for ranks 0 to 7
// only.
constexpr uint8_t Bit(int ABit) {
  return static_cast<uint8_t>(1u << ABit);
}

int32_t ComparerLibelles(const TypeNiveau& AGauche, const TypeNiveau& ADroite) {
  int resultat = 0;
  ComparerChainesSansCasse(AGauche.Libelle, ADroite.Libelle, resultat);
  return resultat;
}

// The first AMaximum characters (code points) of a UTF-8 text.
std::string_view Debut(std::string_view ATexte, size_t AMaximum) {
  // i counts bytes and n counts characters. For "Été" with a maximum of 2, É takes two bytes and t
  // one, so the result is the first 3 bytes.
  size_t i = 0;
  for (size_t n = 0; i < ATexte.size(); ++n) {
    if (n == AMaximum) break;
    // Steps over the lead byte, then over its continuation bytes (binary 10xxxxxx), so a character
    // is never cut in the middle.
    ++i;
    while (i < ATexte.size() && (static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80) ++i;
  }
  return ATexte.substr(0, i);
}

}  // namespace

TXiNiveau::TXiNiveau() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiNiveau::PredicatIndex);
  // Sets the designations to 0. Called from a constructor, it runs this class's Vider even if a
  // derived class overrides it.
  Vider();
  // The two display orders come from comparison functions, not from fields, hence the empty field
  // list.
  FIndexOrdreGenre = static_cast<TIndex*>(
      AjouterHook(CreerPossede<TIndex>(*this, TAuxDeclIndex::DeclIndexNonUnique(),
                                       &ComparerOrdreGenre, this, std::vector<TInfoChamp*>{})));
  FIndexOrdreLibelle = static_cast<TIndex*>(
      AjouterHook(CreerPossede<TIndex>(*this, TAuxDeclIndex::DeclIndexNonUnique(),
                                       &ComparerOrdreLibelle, this, std::vector<TInfoChamp*>{})));
}

int32_t TXiNiveau::ComparerOrdreGenre(const void*, const void* AGauche, const void* ADroite,
                                      int32_t) {
  const auto& a = *static_cast<const TypeNiveau*>(AGauche);
  const auto& b = *static_cast<const TypeNiveau*>(ADroite);
  const bool aNonDesigne = a.OrigineCreation == OCN_Util_NonDesigne;
  const bool bNonDesigne = b.OrigineCreation == OCN_Util_NonDesigne;
  // The non-designated level comes first. This must precede the next test, which would count it
  // among the predefined ones.
  if (aNonDesigne != bNonDesigne) return aNonDesigne ? -1 : 1;
  const bool aPredefini = a.OrigineCreation != OCN_Utilisateur;
  const bool bPredefini = b.OrigineCreation != OCN_Utilisateur;
  if (aPredefini != bPredefini) return aPredefini ? -1 : 1;
  // Predefined levels follow their enum order. User levels all share one origin, so they reach the
  // label comparison below.
  if (a.OrigineCreation != b.OrigineCreation) return a.OrigineCreation < b.OrigineCreation ? -1 : 1;
  return ComparerLibelles(a, b);
}

int32_t TXiNiveau::ComparerOrdreLibelle(const void*, const void* AGauche, const void* ADroite,
                                        int32_t) {
  const auto& a = *static_cast<const TypeNiveau*>(AGauche);
  const auto& b = *static_cast<const TypeNiveau*>(ADroite);
  const bool aNonDesigne = a.OrigineCreation == OCN_Util_NonDesigne;
  const bool bNonDesigne = b.OrigineCreation == OCN_Util_NonDesigne;
  // Unlike the genre order, predefined and user levels are mixed here and sorted by label,
  // ignoring case.
  if (aNonDesigne != bNonDesigne) return aNonDesigne ? -1 : 1;
  return ComparerLibelles(a, b);
}

void TXiNiveau::InitialiserNouvelArticle(TypeNiveau& AArticle) const {
  TXiMrv<TypeNiveau>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCN_Utilisateur;
  // One bit per option; every option named here starts switched on for a new level.
  const uint8_t demandes = Bit(ODF_AvecSpecialite) | Bit(ODF_AvecOptions) |
                           Bit(ODF_AvecEtablissementDAccueil) | Bit(ODF_AvecCommentaireFamille) |
                           Bit(ODF_AvecAvisConseil) | Bit(ODF_AvecCommentaireCE);
  const uint8_t decisions = Bit(ODO_AvecSpecialite) | Bit(ODO_AvecOptions) |
                            Bit(ODO_AvecEtablissementDAcceuil) | Bit(ODO_AvecCommentaireConseil);
  // Both stages receive the same starting settings, and each allows 4 family requests.
  for (int etape = Etape1; etape <= Etape2; ++etape) {
    AArticle.OptionsDemandeFamille[etape] = demandes;
    AArticle.OptionsDecisionOrientation[etape] = decisions;
    AArticle.NombreMaxDemandeFamille[etape] = 4;
  }
}

bool TXiNiveau::ArticleModifiable(uint32_t ANumero) {
  // Narrower than ArticleSupprimable: the non-designated level can be deleted but not edited.
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCN_Utilisateur;
}

bool TXiNiveau::ArticleSupprimable(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const TypeOrigineCreationNiveau origine = Donnees(ANumero).OrigineCreation;
  return origine == OCN_Utilisateur || origine == OCN_Util_NonDesigne;
}

void TXiNiveau::Vider() {
  TXiMrv<TypeNiveau>::Vider();
  // Designations hold row numbers, which mean nothing once the rows are gone.
  FNiveauxDesignes.fill(0);
}

uint32_t TXiNiveau::NiveauDeLibelle(const std::string& ALibelle) {
  TypeNiveau cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

uint32_t TXiNiveau::NiveauDeLibelleRenseigne(const std::string& ALibelle) {
  // Without this test an empty text would be searched for like any other label and could find a
  // level with an empty one.
  return ALibelle.empty() ? 0 : NiveauDeLibelle(ALibelle);
}

uint32_t TXiNiveau::ChercherParLibelle(const std::string& ALibelle, bool ATolerant) {
  if (!ATolerant) return NiveauDeLibelle(ALibelle);
  TypeNiveau cle;
  // The tolerant search runs in two steps: the index proposes one candidate near the ASCII form of
  // the label, then a looser comparison accepts or rejects it.
  cle.Libelle = ChaineSelonEncodage(ALibelle, TypeEncodage::ASCII);
  bool trouve = false;
  // The found flag is not consulted, since the row at that rank may differ from the key by accents
  // or spaces and still be the right one.
  const uint32_t numero = FIndexLibelle->NumeroParRang(FIndexLibelle->RangPourCle(cle, 1, trouve));
  if (numero == 0) return 0;
  // A non-zero result means the texts differ. Blanks are removed from both sides, so "2 nde" and
  // "2nde" compare alike.
  if (ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(Donnees(numero).Libelle),
                                      ChaineSansBlancs(ALibelle)) != 0)
    return 0;
  return numero;
}

uint32_t TXiNiveau::NiveauDOrigine(TypeOrigineCreationNiveau AOrigine) {
  TypeNiveau cle;
  cle.OrigineCreation = AOrigine;
  // User levels are absent from the origin index, so their origin gives 0.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiNiveau::NiveauBrevet(uint8_t AAnnee) {
  // Year 0 stands for 4ème and year 1 for 3ème; any other year has no level.
  if (AAnnee == 0) return Niveau4eme();
  if (AAnnee == 1) return Niveau3eme();
  return 0;
}

bool TXiNiveau::EstNiveauDOrigines(uint32_t ANumero, TypeOrigineCreationNiveau APremiere,
                                   TypeOrigineCreationNiveau ADerniere) {
  // Zero must be refused here: NiveauDOrigine returns 0 for an origin without a row, which would
  // otherwise match.
  if (ANumero == 0 || !ArticleExiste(ANumero)) return false;
  // Walks every enum value between the bounds, inclusive, with one index search for each. The enum
  // order therefore defines which levels belong to collège or lycée.
  for (int origine = APremiere; origine <= ADerniere; ++origine)
    if (NiveauDOrigine(static_cast<TypeOrigineCreationNiveau>(origine)) == ANumero) return true;
  return false;
}

bool TXiNiveau::EstNiveauCollege(uint32_t ANumero) {
  return EstNiveauDOrigines(ANumero, OCN_Pre_6EME, OCN_Pre_3EME);
}
bool TXiNiveau::EstNiveauLycee(uint32_t ANumero) {
  return EstNiveauDOrigines(ANumero, OCN_Pre_2ND, OCN_Pre_TERMINALE);
}
bool TXiNiveau::EstNiveau1ere(uint32_t ANumero) {
  return EstNiveauDOrigines(ANumero, OCN_Pre_1ERE, OCN_Pre_1ERE);
}
bool TXiNiveau::EstNiveauTerminale(uint32_t ANumero) {
  return EstNiveauDOrigines(ANumero, OCN_Pre_TERMINALE, OCN_Pre_TERMINALE);
}

void TXiNiveau::DesignerNiveau(int32_t AGenre, uint32_t ANumero) {
  // Genres count from 1 and the array from 0, so genre 1 goes to slot 0. A genre out of range is
  // ignored, and the level number is stored without checking that the row exists.
  if (AGenre < 1 || AGenre > kNombreGenres) return;
  FNiveauxDesignes[static_cast<size_t>(AGenre - 1)] = ANumero;
}

int32_t TXiNiveau::GenreDesigne(uint32_t ANumero) const {
  // Slots without a designation hold 0, so searching for 0 would return the first empty genre.
  if (ANumero == 0) return 0;
  // A level designated for several genres reports the lowest.
  for (int32_t genre = 1; genre <= kNombreGenres; ++genre)
    if (Designe(genre) == ANumero) return genre;
  return 0;
}

uint32_t TXiNiveau::NiveauDeNomDeClasse(std::string_view ANomClasse) const {
  if (ANomClasse.empty()) return 0;
  // The first character decides before anything else: "6B" gives genre 1, "2C" genre 5 and "Term
  // A" genre 7. A name starting with one of these never reaches the tests below, even if it
  // contains kNomUlis.
  switch (ANomClasse.front()) {
    case '6':
      return Designe(1);
    case '5':
      return Designe(2);
    case '4':
      return Designe(3);
    case '3':
      return Designe(4);
    case '2':
      return Designe(5);
    case '1':
      return Designe(6);
    case 'T':
    case 't':
      return Designe(7);
    default:
      break;
  }
  // Compares three characters whatever their case, so "Seconde 4" gives genre 5, as a leading 2
  // does.
  if (EnMajuscules(Debut(ANomClasse, 3)) == "SEC") return Designe(5);
  if (EnMajuscules(ANomClasse).find(EnMajuscules(kNomUlis)) != std::string::npos) return Designe(8);
  return 0;
}

int32_t TXiNiveau::NombreMaxDemandesFamille(uint32_t ANumero, TypeEtape AEtape) const {
  // A missing level allows no request.
  return ArticleExiste(ANumero) ? Donnees(ANumero).NombreMaxDemandeFamille[AEtape] : 0;
}

std::string TXiNiveau::LibelleNiveau(uint32_t ANumero, bool AAvecGenre) const {
  if (!ArticleExiste(ANumero)) return {};
  std::string libelle = Donnees(ANumero).Libelle;
  if (AAvecGenre)
    if (const int32_t genre = GenreDesigne(ANumero); genre != 0)
      libelle += " (" + std::to_string(genre) + ")";
  return libelle;
}

}  // namespace calvane
