/*
 * Builds the names, year labels and version order of the products from a product kind, a genre and
 * a version. The information object computes its texts once in its constructor and then hands them
 * out unchanged. The free functions serve that constructor and can also be called alone, for
 * instance to step through major versions or to compose a display name. The last functions prepare
 * the information and the execution context of the HTTP server.
 */
#include "shared/application/ImplInformationApplicationCustomMrv.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/dossiers/Dossiers.h"
#include "shared/application/I_ContexteExecution.h"

namespace calvane {

namespace {

// Indexed by the genre's value, so the order must follow TypeGenreApplication: 2 gives "SERVEUR",
// 13 gives "INDEFINI".
constexpr std::array<const char*, 14> KCodesGenres = {
    "MONOPOSTE",       "CLIENT",          "SERVEUR",      "RELAIS",      "TRELVIX",
    "CONTROLEUR",      "SERVICEWEB",      "ADMINSERVEUR", "ADMINRELAIS", "ADMINSERVEURHTTP",
    "ADMINCONTROLEUR", "ADMINSERVICEWEB", "DALVARIN",     "INDEFINI",
};

std::string MotDuProduit(TypeProduitQuelmSorbalint AProduit) {
  switch (AProduit) {
    case PQS_ZAV:
      return "ZAV";
    case PQS_CALVANE:
      return "CALVANE";
    default:
      return NomProduit(AProduit);
  }
}

// The major numbers in order of succession, which has gaps. ZAV runs 1 to 16, then 20, 22 and 24
// to 30; CALVANE runs 1 to 12, then 21, 23 and 24 to 30. From 24 on both share the same numbers.
std::vector<uint8_t> Sequence(TypeProduitQuelmSorbalint AProduit) {
  std::vector<uint8_t> sequence;
  const uint8_t derniereAncienne = AProduit == PQS_ZAV ? 16 : 12;
  for (uint8_t n = 1; n <= derniereAncienne; ++n) sequence.push_back(n);
  if (AProduit == PQS_ZAV) {
    sequence.insert(sequence.end(), {20, 22});
  } else {
    sequence.insert(sequence.end(), {21, 23});
  }
  for (uint8_t n = 24; n <= 30; ++n) sequence.push_back(n);
  return sequence;
}

std::string LibelleAnneeProduit(TypeProduitQuelmSorbalint AProduit, uint8_t ANumero) {
  switch (AProduit) {
    case PQS_ZAV:
      return LibelleAnneeZav(ANumero);
    case PQS_CALVANE:
      return LibelleAnneeCalvane(ANumero);
    default:
      return LibelleAnneeGenerique(ANumero);
  }
}

// Numbers without a year here are shown as they are: 25 gives "2014", 27 gives "27".
std::string LibelleCommun(uint8_t ANumero) {
  switch (ANumero) {
    case 24:
      return "2013";
    case 25:
      return "2014";
    case 26:
      return "2015";
    default:
      return std::to_string(ANumero);
  }
}

}  // namespace

std::string CodeGenreApplication(uint8_t AGenre) {
  return AGenre < KCodesGenres.size() ? KCodesGenres[AGenre] : "";
}

std::string NomCompletGenre(TypeProduitQuelmSorbalint AProduit, uint8_t AGenre,
                            std::string& AMotProduit) {
  // An alias of the caller's word, not a copy. Genres without a name for the product give an empty
  // text.
  const std::string& mot = AMotProduit;
  const bool calvane = AProduit == PQS_CALVANE;
  switch (AGenre) {
    case GA_MONOPOSTE:
      return mot + " Monoposte";
    case GA_CLIENT:
      return "Client " + mot;
    case GA_SERVEUR:
      return "Serveur " + mot;
    case GA_RELAIS:
      return "Relais " + mot;
    case GA_TRELVIX:
      return calvane ? mot + ".ruz" : "";
    case GA_ADMINSERVEUR:
      return "Administration Serveur " + mot;
    case GA_ADMINRELAIS:
      return "Administration Relais " + mot;
    case GA_ADMINSERVEURHTTP:
      return calvane ? "Administration CALVANE.ruz" : "";
    case GA_DALVARIN:
      if (!calvane) return "";
      // The caller's word changes too, so texts built from it afterwards carry the new name.
      AMotProduit = "Dalvarin";
      return "Dalvarin";
    case GA_INDEFINI:
      return mot;
    default:
      return "";
  }
}

std::string LibelleAnneeZav(uint8_t ANumero) {
  // Number 1 gives 1995 and 16 gives 2010; the next number in the sequence, 20, continues with
  // 2011.
  if (ANumero <= 16) return std::to_string(1994 + ANumero);
  if (ANumero == 20) return "2011";
  if (ANumero == 22) return "2012";
  return LibelleCommun(ANumero);
}

std::string LibelleAnneeCalvane(uint8_t ANumero) {
  // Number 1 gives 1999 and 12 gives 2010, then 21 continues with 2011.
  if (ANumero <= 12) return std::to_string(1998 + ANumero);
  if (ANumero == 21) return "2011";
  if (ANumero == 23) return "2012";
  return LibelleCommun(ANumero);
}

std::string LibelleAnneeGenerique(uint8_t ANumero) {
  if (ANumero == 20 || ANumero == 21) return "2011";
  if (ANumero == 22 || ANumero == 23) return "2012";
  return LibelleCommun(ANumero);
}

// For ZAV and CALVANE the shift counts places in the sequence, not units: ZAV 16 shifted by 1
// gives 20, CALVANE 12 shifted by 2 gives 23, and CALVANE 30 shifted by 1 stays 30. Other products
// have no sequence, so the shift is added to the number and held between 1 and 255.
uint8_t VersionSuivante(TypeProduitQuelmSorbalint AProduit, uint8_t ANumero, int32_t AShift) {
  if (AProduit != PQS_ZAV && AProduit != PQS_CALVANE)
    return static_cast<uint8_t>(std::clamp<int32_t>(int32_t{ANumero} + AShift, 1, 255));
  const std::vector<uint8_t> sequence = Sequence(AProduit);
  const auto trouve = std::find(sequence.begin(), sequence.end(), ANumero);
  if (trouve == sequence.end()) return ANumero;
  // Computed in 64 bits so that an extreme shift cannot overflow before the range test.
  const int64_t position = (trouve - sequence.begin()) + int64_t{AShift};
  if (position < 0 || position >= static_cast<int64_t>(sequence.size())) return ANumero;
  return sequence[static_cast<size_t>(position)];
}

std::string NomAvecVersion(const TypeVersion& AVersion, uint32_t ANiveaux,
                           IInformationApplication* AInformation, const std::string& ANomComplet,
                           const std::string& AMotProduit, TypeProduitQuelmSorbalint AProduit,
                           uint32_t AOptions) {
  // At least one level is requested even when ANiveaux is 0, because the major number is read from
  // the result.
  const TypeVersion version(AVersion, static_cast<int32_t>(std::max<uint32_t>(ANiveaux, 1)));
  const uint8_t premier = version.Numeros.empty() ? 0 : version.Numeros[0];
  // CALVANE up to major 8 is named by its number instead of a year, and the options, country and
  // edition play no part.
  if (ANiveaux > 0 && AProduit == PQS_CALVANE && premier <= 8)
    return "CALVANE " + version.EnChaine(".");
  std::string nom;
  // NAV_SANS_NOM wins over NAV_NOM_COMPLET when both are set.
  if (!(AOptions & NAV_SANS_NOM)) nom = (AOptions & NAV_NOM_COMPLET) ? ANomComplet : AMotProduit;
  const std::string pays = CodePaysDistribution();
  // The Belgian or Swiss mark takes the place of the edition, even when NAV_AVEC_EDITION is set.
  if (pays == "be") {
    nom += " - be";
  } else if (pays == "ch") {
    nom += " - ch";
  } else if (AOptions & NAV_AVEC_EDITION) {
    // The caller's information comes first, then the registered one; when both are null the name
    // simply has no edition.
    TRef<IInformationApplication> information =
        AInformation ? TRef<IInformationApplication>(AInformation) : InformationApplication();
    if (information) {
      if (const std::string edition = information->TexteEdition(); !edition.empty())
        nom += " " + edition;
    }
  }
  if (ANiveaux > 0) nom += " " + LibelleAnneeProduit(AProduit, premier);
  if (ANiveaux > 1) nom += " - " + version.EnChaine(".", 1);
  return nom;
}

TInformationApplicationCustomMrv::TInformationApplicationCustomMrv(
    TypeProduitQuelmSorbalint AProduit, TypeVersion AVersion, uint8_t AGenre)
    : FProduit(AProduit), FVersion(std::move(AVersion)), FGenre(AGenre) {
  const uint8_t premier = FVersion.Numeros.empty() ? 0 : FVersion.Numeros[0];
  FLibelleAnnee = LibelleAnneeProduit(FProduit, premier);
  FMotProduit = MotDuProduit(FProduit);
  // Must run after the product word is set and before the title is made, since it may rewrite
  // FMotProduit. For CALVANE, GA_DALVARIN and major 24, the title becomes "Dalvarin 2013".
  FNomComplet = NomCompletGenre(FProduit, FGenre, FMotProduit);
  FTitre = FMotProduit + " " + FLibelleAnnee;
  FCodeGenre = CodeGenreApplication(FGenre);
}

TInformationApplicationCustomMrv::TInformationApplicationCustomMrv(
    TypeProduitQuelmSorbalint AProduit, uint8_t AGenre)
    : TInformationApplicationCustomMrv(AProduit, TypeVersion(), AGenre) {}

// The default version is chosen before the base constructor runs, because the year label and title
// are computed there: an empty version gives the title "CALVANE 2013".
TInformationApplicationCV::TInformationApplicationCV(const TypeVersion& AVersion, uint8_t AGenre)
    : TInformationApplicationCustomMrv(
          PQS_CALVANE, AVersion.Numeros.empty() ? TypeVersion{24, 0, 5, 17} : AVersion, AGenre) {}

TRef<IInformationApplication> CreerInformationApplicationServeurHttp(const TypeVersion& AVersion) {
  return Creer<TInformationApplicationCV>(AVersion, GA_TRELVIX);
}

void CreerContexteExecutionServeurHttp(const TRef<IInformationApplication>& /*AInformation*/,
                                       const std::string& ANom,
                                       TRef<IContexteExecution>& AContexte) {
  // An invalid name raises Exception here, before AContexte is assigned, so the caller's context
  // stays as it was.
  AContexte = CreerContexteServeur(ANom, DossierDonneesProgramme());
  // NomCompletGenre needs a modifiable word; here it stays unchanged and the description is
  // "CALVANE.ruz".
  std::string mot = "CALVANE";
  AContexte->SetDescription(NomCompletGenre(PQS_CALVANE, GA_TRELVIX, mot));
}
}  // namespace calvane
