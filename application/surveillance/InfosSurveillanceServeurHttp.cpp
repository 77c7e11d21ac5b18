/*
 * Fills an XML node with a snapshot of the server's health, read at call time through the
 * callbacks held in FSources. The base Remplir writes the general figures; the derived one calls
 * it first, then appends the publication and web client figures, so the common elements come
 * first. Values pass through Ajouter as text, booleans through AjouterBooleen, and a source that
 * was not supplied is tested before it is called.
 */
#include "application/surveillance/InfosSurveillanceServeurHttp.h"

#include "platform/erreurs/Exception.h"
#include "platform/processus/MemoireProcessus.h"

namespace calvane {

namespace {

// The kinds of web space counted: the spaces, the mobile spaces and the common space.
constexpr uint32_t KGenresEspacesSurveillance[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13};

}  // namespace

TInfosSurveillanceServeurHttp::TInfosSurveillanceServeurHttp(
    TSourcesSurveillanceServeurHttp ASources)
    : FSources(std::move(ASources)) {}

void TInfosSurveillanceServeurHttp::Ajouter(const TNoeudXml& ARacine, std::string_view ANom,
                                            std::string_view AValeur) {
  // ARacine is const, so the additions go through a copy; this relies on the copy designating the
  // same underlying element, otherwise they would be lost.
  TNoeudXml parent = ARacine;
  TNoeudXml element = parent.CreerElement(ANom);
  element.AjouterFils(parent.CreerTexte(AValeur));
  parent.AjouterFils(element);
}

void TInfosSurveillanceServeurHttp::AjouterBooleen(const TNoeudXml& ARacine, std::string_view ANom,
                                                   const std::function<bool()>& ASource) {
  // The test of ASource comes first: calling an empty std::function would throw, whereas here it
  // reads as "false".
  Ajouter(ARacine, ANom, ASource && ASource() ? "true" : "false");
}

void TInfosSurveillanceServeurHttp::Remplir(const TNoeudXml& ARacine) {
  Ajouter(ARacine, "VERSION", FSources.Version.EnChaine("."));
  Ajouter(ARacine, "TAILLEPROCESSUS",
          std::to_string(FSources.TailleProcessus ? FSources.TailleProcessus()
                                                  : TMemory::ProcessMemory()));
  AjouterBooleen(ARacine, "CONNECTEAUSERVEUR", FSources.ConnecteAuServeur);
  AjouterBooleen(ARacine, "BASECHARGEE", FSources.BaseChargee);
  AjouterBooleen(ARacine, "MODEEXCLUSIF", FSources.ModeExclusif);
  Ajouter(ARacine, "NOMBRESAISIEENATTENTE",
          std::to_string(FSources.NombreSaisiesEnAttente ? FSources.NombreSaisiesEnAttente() : 0));
  // No GDI here.
  Ajouter(ARacine, "NOMBREOBJETSGDI", "0");
}

std::string TInfosSurveillanceServeurHttp::Statistiques() {
  throw Exception("Statistiques non implémentées pour serveur http");
}

void TInfosSurveillanceServeurHttpCVL::Remplir(const TNoeudXml& ARacine) {
  TInfosSurveillanceServeurHttp::Remplir(ARacine);
  AjouterBooleen(ARacine, "SITEPUBLIE", FSources.SitePublie);
  // Summed in 64 bits, since the 32-bit counts of several kinds could together exceed 32 bits.
  // Without a source the element is still written, with 0.
  uint64_t clients = 0;
  if (FSources.NombreSessionsEspace)
    for (const uint32_t genre : KGenresEspacesSurveillance)
      clients += FSources.NombreSessionsEspace(genre);
  Ajouter(ARacine, "NOMBRECLIENTLEGERCONNECTES", std::to_string(clients));
  // Unlike the other figures, this element is left out when there is no source or no client, so a
  // reader must accept its absence.
  if (FSources.ClientCas)
    if (const std::optional<std::string> client = FSources.ClientCas())
      Ajouter(ARacine, "CLIENTCAS", *client);
}

}  // namespace calvane
