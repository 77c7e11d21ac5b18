// Stand-in of the console's application object: it shows the texts of the page.
var GApplicationConsole = {
  texte: function (aCle) {
    return window.GTraductions ? GTraductions.get(aCle) : aCle;
  }
};
