/*
 * Lists CUPS printers and their papers, and sends or cancels PDF jobs, all over the default server
 * connection. PapiersDestinationCups gives each paper a numeric code through CodePapierCups, while
 * EnvoyerTravailCups turns its settings into CUPS options through OptionsTravailCups and then
 * creates, fills and finishes the job. The arrays CUPS allocates are held by unique_ptr with small
 * deleters, so every way out frees them.
 */
#include "platform/impression/ImprimanteCups.h"

#include <cups/cups.h>

#include <array>
#include <memory>

#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// The usual papers: the prefix of their self-describing name, their short name and the
// drivers' code.
struct TPapierConnu {
  // Ends with an underscore, so that only the exact paper matches: "na_letter_8.5x11in" does,
  // "na_letter-plus_8.5x12.69in" does not.
  std::string_view Prefixe;
  std::string_view Court;
  int16_t Code;
};
constexpr std::array<TPapierConnu, 11> KPapiersConnus = {{
    {"na_letter_", "Letter", 1},
    {"na_ledger_", "Tabloid", 3},
    {"na_legal_", "Legal", 5},
    {"na_executive_", "Executive", 7},
    {"iso_a3_", "A3", 8},
    {"iso_a4_", "A4", 9},
    {"iso_a5_", "A5", 11},
    {"jis_b4_", "B4", 12},
    {"jis_b5_", "B5", 13},
    {"iso_dl_", "DL", 27},
    {"iso_c5_", "C5", 28},
}};

// The first code given to a paper that is none of the usual ones.
constexpr int16_t KPremierCodeLibre = 256;

// cupsFreeDests needs the number of entries as well as the pointer, so the deleter carries it.
struct TLibererDestinations {
  int Nombre;
  void operator()(cups_dest_t* ADestinations) const { cupsFreeDests(Nombre, ADestinations); }
};

struct TLibererInfos {
  void operator()(cups_dinfo_t* AInfos) const { cupsFreeDestInfo(AInfos); }
};

struct TLibererOptions {
  int Nombre;
  void operator()(cups_option_t* AOptions) const { cupsFreeOptions(Nombre, AOptions); }
};

// The server's successful answers, options substituted or ignored among them.
bool Reussi(ipp_status_t AStatut) {
  return AStatut < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

}  // namespace

// A self-describing name matches whatever dimensions follow the prefix, but a short name must
// match whole and in the same case: "iso_a4_210x297mm" and "A4" give 9, "a4" gives 0.
int16_t CodePapierCups(std::string_view ANom) {
  for (const TPapierConnu& papier : KPapiersConnus)
    if (ANom.starts_with(papier.Prefixe) || ANom == papier.Court) return papier.Code;
  return 0;
}

std::vector<std::pair<std::string, std::string>> OptionsTravailCups(
    const TypeOptionsTravailCups& AOptions) {
  std::vector<std::pair<std::string, std::string>> options;
  // Zero or negative copies are sent as one.
  options.emplace_back(CUPS_COPIES, std::to_string(AOptions.Copies > 0 ? AOptions.Copies : 1));
  options.emplace_back("collate", AOptions.CopiesTriees ? "true" : "false");
  options.emplace_back(CUPS_ORIENTATION,
                       AOptions.Paysage ? CUPS_ORIENTATION_LANDSCAPE : CUPS_ORIENTATION_PORTRAIT);
  options.emplace_back(CUPS_PRINT_COLOR_MODE, AOptions.Monochrome ? CUPS_PRINT_COLOR_MODE_MONOCHROME
                                                                  : CUPS_PRINT_COLOR_MODE_COLOR);
  // 600 becomes "600dpi". A Qualite of 0 falls through all the branches and adds no option; values
  // below -4 count as high.
  if (AOptions.Qualite > 0)
    options.emplace_back("printer-resolution", std::to_string(AOptions.Qualite) + "dpi");
  else if (AOptions.Qualite == -1 || AOptions.Qualite == -2)
    options.emplace_back(CUPS_PRINT_QUALITY, CUPS_PRINT_QUALITY_DRAFT);
  else if (AOptions.Qualite == -3)
    options.emplace_back(CUPS_PRINT_QUALITY, CUPS_PRINT_QUALITY_NORMAL);
  else if (AOptions.Qualite <= -4)
    options.emplace_back(CUPS_PRINT_QUALITY, CUPS_PRINT_QUALITY_HIGH);
  if (!AOptions.Papier.empty()) options.emplace_back(CUPS_MEDIA, AOptions.Papier);
  return options;
}

std::vector<TypeDestinationCups> ListerDestinationsCups() {
  cups_dest_t* brutes = nullptr;
  const int nombre = cupsGetDests2(CUPS_HTTP_DEFAULT, &brutes);
  const std::unique_ptr<cups_dest_t, TLibererDestinations> destinations(brutes, {nombre});
  std::vector<TypeDestinationCups> liste;
  // An entry with an instance name is another set of saved options for the same printer; skipping
  // it lists each printer once.
  for (int i = 0; i < nombre; ++i)
    if (brutes[i].instance == nullptr) liste.push_back({brutes[i].name, brutes[i].is_default != 0});
  return liste;
}

std::vector<TypePapierCups> PapiersDestinationCups(const std::string& ADestination) {
  cups_dest_t* brutes = nullptr;
  const int nombre = cupsGetDests2(CUPS_HTTP_DEFAULT, &brutes);
  const std::unique_ptr<cups_dest_t, TLibererDestinations> destinations(brutes, {nombre});
  // The result points into brutes, so the array must stay alive as long as it is used. A null name
  // asks for the default destination.
  cups_dest_t* destination =
      cupsGetDest(ADestination.empty() ? nullptr : ADestination.c_str(), nullptr, nombre, brutes);
  std::vector<TypePapierCups> papiers;
  if (!destination) return papiers;
  const std::unique_ptr<cups_dinfo_t, TLibererInfos> infos(
      cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination));
  if (!infos) return papiers;
  // Counting and indexing pass the same flags, 0, so that the indices run over the same list.
  const int total = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, destination, infos.get(), 0);
  int16_t libre = KPremierCodeLibre;
  for (int i = 0; i < total; ++i) {
    cups_size_t taille{};
    if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, destination, infos.get(), i, 0, &taille))
      continue;
    TypePapierCups papier;
    papier.Nom = taille.media;
    papier.Code = CodePapierCups(papier.Nom);
    // Papers offered as A4, custom, Letter, custom get 9, 256, 1, 257. Free codes follow this
    // printer's order, so they mean nothing for another printer.
    if (papier.Code == 0) papier.Code = libre++;
    // cups_size_t already counts in hundredths of a millimetre, so nothing is converted.
    papier.Largeur = taille.width;
    papier.Hauteur = taille.length;
    papier.MargeGauche = taille.left;
    papier.MargeHaut = taille.top;
    papier.MargeDroite = taille.right;
    papier.MargeBas = taille.bottom;
    papiers.push_back(std::move(papier));
  }
  return papiers;
}

int32_t EnvoyerTravailCups(const std::string& ADestination, const std::string& ATitre,
                           const std::vector<uint8_t>& APdf,
                           const TypeOptionsTravailCups& AOptions) {
  cups_option_t* brutes = nullptr;
  int nombre = 0;
  // cupsAddOption copies the strings and may move the array, so the count and pointer are final
  // only after the loop; the guard takes them then.
  for (const auto& [nom, valeur] : OptionsTravailCups(AOptions))
    nombre = cupsAddOption(nom.c_str(), valeur.c_str(), nombre, &brutes);
  const std::unique_ptr<cups_option_t, TLibererOptions> options(brutes, {nombre});
  const int travail =
      cupsCreateJob(CUPS_HTTP_DEFAULT, ADestination.c_str(), ATitre.c_str(), nombre, brutes);
  // CUPS numbers jobs from 1; 0 means that none was created, so there is nothing to cancel yet.
  if (travail <= 0) throw EErreurPlateforme(cupsLastErrorString());
  // From here on the job exists on the server and has to be cancelled on failure. The message is
  // copied first, because the cancel request replaces CUPS's last error.
  const auto echec = [&] {
    const std::string message = cupsLastErrorString();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, ADestination.c_str(), travail, 0);
    throw EErreurPlateforme(message);
  };
  // The continue status means that the server is ready for data; the 1 marks this document as the
  // job's last.
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, ADestination.c_str(), travail, ATitre.c_str(),
                        CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
    echec();
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(APdf.data()),
                           APdf.size()) != HTTP_STATUS_CONTINUE)
    echec();
  // The server's verdict on the whole document comes only here, as an IPP status instead of an
  // HTTP one.
  if (!Reussi(cupsFinishDocument(CUPS_HTTP_DEFAULT, ADestination.c_str()))) echec();
  return travail;
}

bool AnnulerTravailCups(const std::string& ADestination, int32_t ATravail) {
  return Reussi(cupsCancelJob2(CUPS_HTTP_DEFAULT, ADestination.c_str(), ATravail, 0));
}

}  // namespace calvane
