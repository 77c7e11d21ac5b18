#include "sessions/reponses/XmlUtilitaireXi.h"

#include <boost/json.hpp>

#include "foundation/xi/IndexXi.h"
#include "foundation/xi/XiClientServeur.h"
#include "foundation/formatage/HttpChaine.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"

namespace calvane {

namespace {
// A row identifier read from a request is never longer than this.
constexpr size_t KTailleMaxIdentXmlUtilitaireXi = 1000;
}  // namespace

TXmlUtilitaireXi::TXmlUtilitaireXi(TXiClientServeur_& AXi, TIndexComparaison_* AIndex)
    : FXi(AXi), FIndex(AIndex) {}

std::string TXmlUtilitaireXi::StrLibelle(uint32_t) const {
  return {};
}

uint32_t TXmlUtilitaireXi::IdentDe(uint32_t ANumero) const {
  if (ANumero == 0 || !FXi.ArticleExiste(ANumero)) return 0;
  return FXi.AIdent() ? FXi.IdentDeNumero(ANumero) : ANumero;
}

uint32_t TXmlUtilitaireXi::NumeroDe(uint32_t AIdent) const {
  if (AIdent == 0) return 0;
  if (FXi.AIdent()) return FXi.NumeroDIdent(AIdent);
  return FXi.ArticleExiste(AIdent) ? AIdent : 0;
}

std::string TXmlUtilitaireXi::CoderIdent(uint32_t AIdent) const {
  ICryptageXml* cryptage = FXmlDonnee ? FXmlDonnee->Cryptage() : nullptr;
  if (cryptage) return cryptage->ChiffrerNumero(AIdent, FXi.Classe().Nom);
  return std::to_string(AIdent);
}

uint32_t TXmlUtilitaireXi::DecoderIdent(std::string_view ATexte) const {
  ICryptageXml* cryptage = FXmlDonnee ? FXmlDonnee->Cryptage() : nullptr;
  if (cryptage && !ATexte.empty()) return cryptage->DechiffrerNumero(ATexte, FXi.Classe().Nom);
  return THttpChaine::StringToCardinal(ATexte);
}

boost::json::object TXmlUtilitaireXi::ArticleToJSON(uint32_t ANumero, std::string_view ALibelle,
                                                    int64_t AGenre, int64_t APosition,
                                                    bool AAvecLibelle) const {
  boost::json::object objet;
  if (AAvecLibelle) {
    std::string libelle = ALibelle.empty() ? StrLibelle(ANumero) : std::string(ALibelle);
    if (!libelle.empty()) objet["L"] = THttpChaine::SupprimerCaracteresInterditsXml(libelle);
  }
  objet["N"] = CoderIdent(IdentDe(ANumero));
  if (AGenre >= 0) objet["G"] = AGenre;
  if (APosition == -2 && FIndex) APosition = FIndex->RangDeNumero(ANumero);
  if (APosition >= 0) objet["P"] = APosition;
  return objet;
}

boost::json::object* TXmlUtilitaireXi::CreerNoeud(boost::json::object& AParent,
                                                  std::string_view ANom, uint32_t ANumero,
                                                  int64_t AGenre, std::string_view ALibelle,
                                                  bool AAvecPosition) const {
  AParent[ANom] = ArticleToJSON(ANumero, ALibelle, AGenre, AAvecPosition ? -2 : -1, true);
  return &AParent[ANom].get_object();
}

bool TXmlUtilitaireXi::GetNumeroJSON(const boost::json::object* AObjet, uint32_t& ANumero) const {
  ANumero = 0;
  if (!AObjet) return false;
  const boost::json::value* texte = AObjet->if_contains("N");
  if (!texte || !texte->is_string()) return false;
  std::string_view ident = texte->get_string();
  if (ident.size() > KTailleMaxIdentXmlUtilitaireXi)
    ident = ident.substr(0, KTailleMaxIdentXmlUtilitaireXi);
  ANumero = NumeroDe(DecoderIdent(ident));
  return ANumero != 0;
}

}  // namespace calvane
