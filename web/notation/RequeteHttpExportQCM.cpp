/*
 * Exports the quiz named in the request to a memory stream and answers with a link to it and the
 * number of questions filtered out. The quiz number is deciphered first, then TQuestionnaire
 * writes the file, then the session takes the stream and gives the link. An undeciphered number,
 * an unknown quiz and a refused export all join the same ending, with an empty stream named
 * "fichier.xml".
 */
#include "web/notation/RequeteHttpExportQCM.h"

#include <memory>

#include "foundation/serialisation/Flux.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

std::string TRequeteHttpExportQCM::NomFichier(const std::string& ATitre) {
  return (ATitre.empty() ? std::string("fichier") : ATitre) + ".xml";
}

void TRequeteHttpExportQCM::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& qcms = TableDeBase<TXiQCM>(base);
  // The quiz as the quizzes' list wrote it: its Ident, enciphered with the quizzes' table.
  TXmlUtilitaireXi lecteur(qcms, nullptr);
  lecteur.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  uint32_t numero = 0;
  // The handler sets the number back to 0, so a value written before the exception cannot pass the
  // test below.
  try {
    lecteur.GetNumeroJSON(TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "qcm"), numero);
  } catch (const std::exception&) {
    // A number that does not decipher names no quiz.
    numero = 0;
  }
  auto flux = std::make_unique<TMemoryStream>();
  int32_t filtrees = 0;
  std::string titre;
  if (numero != 0 && qcms.ArticleExiste(numero)) {
    TQuestionnaire questionnaire(base);
    // A failed export may already have written part of the file, so its stream is replaced by a
    // new one.
    if (questionnaire.Exporter(numero, flux.get(), filtrees))
      titre = qcms.Donnees(numero).Libelle;
    else
      flux = std::make_unique<TMemoryStream>();
  }
  std::string url;
  // Ownership of the stream passes to the session here; flux must not be used afterwards.
  AParametres.FParametresSession.CreerUrlUnique(std::move(flux), NomFichier(titre),
                                                "application/octet-stream", "", url);
  TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "url", url);
  TJSONUtilitaire::SetInteger(&AParametres.FJSONReponse, "filtrees", filtrees);
}

}  // namespace calvane
