#pragma once

// The content of a quiz of four questions that the quiz tests store as its file.

#include <cstdint>
#include <string>

namespace calvane {

inline constexpr uint32_t kGenreFichierQuestionsHttpEssai = 15;

// The content of a quiz of four questions: a single choice of 2 points by a publisher, a short
// answer, a matching pair and a free-answer cloze.
inline std::string ContenuQuestionsHttpEssai(uint32_t AIdentEditeur) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quiz><question type=\"category\"><category>"
         "<text><![CDATA[<infos><name>Volcans</name><answernumbering>ABC</answernumbering>"
         "</infos>]]></text></category></question>"
         "<question type=\"multichoice\"><name><text>Capitale</text></name><questiontext>"
         "<text><![CDATA[<p>Capitale ?</p>]]></text></questiontext><defaultgrade>2</defaultgrade>"
         "<editeur>" +
         std::to_string(AIdentEditeur) +
         "</editeur><single>true</single>"
         "<answer fraction=\"100\"><text>Paris</text><feedback><text>Oui</text></feedback></answer>"
         "<answer fraction=\"0\"><text>Lyon</text><feedback><text>Non</text></feedback></answer>"
         "</question>"
         "<question type=\"shortanswer\"><name><text>Volcan</text></name><questiontext><text>"
         "Un volcan ?</text></questiontext><answer fraction=\"100\"><text>Etna</text></answer>"
         "</question>"
         "<question type=\"matching\"><name><text>Cris</text></name><subquestion><text>Chien</text>"
         "<answer><text>Aboie</text></answer></subquestion><subquestion><text>Chat</text><answer>"
         "<text>Miaule</text></answer></subquestion></question>"
         "<question type=\"cloze\"><name><text>Trou</text></name><questiontext><text>"
         "<![CDATA[Le {1:SHORTANSWER:=chat} dort]]></text></questiontext></question></quiz>";
}

}  // namespace calvane
