/*
 * Holds a table of invented personal names, publishers and printers by language, and looks up one
 * entry in it. The table is written as nested brace lists of plain literals; Language() turns one
 * row into a profile, with Latin() converting each list to Qt strings. It is built on the first
 * lookup and then kept, so later lookups only search it. English has to stay the first row,
 * because the lookup falls back on the front of the table.
 */
#include "cli/LanguageProfiles.h"

#include <initializer_list>
#include <vector>

namespace {

using Texts = std::initializer_list<const char*>;

// Decodes one byte to one character, which is right for the ASCII texts used here. An accented
// letter typed into a UTF-8 source file would be two bytes and come out as two wrong characters,
// so names are spelled without accents. The order of the texts is kept, which matters for the
// lists of family names that are matched by position. An empty brace list gives an empty
// QStringList.
QStringList Latin(Texts texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// Six of the parameters have the same type, so swapping two lists in a row still compiles and
// merely puts, say, publishers among the printers. The order to keep is women, men, family names,
// women's family names, publishers, printers. The women's family names may be {} but cannot be
// left out, as that would shift the lists after them and leave the call one argument short.
SLanguageProfile Language(const char* language, Texts women, Texts men, Texts familyNames,
                          Texts womensFamilyNames, Texts publishers, Texts printers) {
    // Fills the struct by position, so this order must follow the order of the fields in
    // SLanguageProfile; the lists all have one type, and the compiler would accept them exchanged.
    return {QString::fromLatin1(language), Latin(women),      Latin(men),     Latin(familyNames),
            Latin(womensFamilyNames),      Latin(publishers), Latin(printers)};
}

// The first one stands in for a language without a profile.
std::vector<SLanguageProfile> MakeProfiles() {
    // Where a row has women's family names, they stand in the same order and number as the men's:
    // in the Polish row Jablonowska is first like Jablonowski, and Grabowiecka twelfth like
    // Grabowiecki. Names that do not change, such as Kowalczyk or the Greek Demetriou, are
    // repeated to keep the positions aligned. Adding or removing a family name in the Polish,
    // Czech, Greek or Russian row therefore means editing both lists. The numbers of publishers
    // and printers differ between rows, so code that picks one must use the size of the list.
    return {
        Language("English", {"Margaret", "Eleanor", "Dorothy", "Edith", "Florence", "Agnes"},
                 {"Arthur", "Walter", "Harold", "Cecil", "Reginald", "Percival"},
                 {"Ashdown", "Pemberton", "Whitcombe", "Hollis", "Fairbrook", "Lockwood", "Thwaite",
                  "Kettering", "Brisby", "Rushworth", "Penhaligon", "Caldicott"},
                 {}, {"Northwind Press", "Harbour Books", "Meridian Publishing", "Blue Owl House"},
                 {"Stamford Press", "Kestrel Printing Works", "Whitmore and Son"}),
        Language("German", {"Hedwig", "Gertrud", "Margarete", "Ilse", "Liesel", "Irmgard"},
                 {"Friedrich", "Konrad", "Ludwig", "Wilhelm", "Gustav", "Otto"},
                 {"Brenneisen", "Kornmayer", "Lindenau", "Rabenstein", "Hollerbach", "Wendling",
                  "Ostermeier", "Birkholz", "Dornbusch", "Grasmeier", "Haberland", "Uhlendorf"},
                 {}, {"Lindenhof Verlag", "Brunnen und Sohn", "Elbufer Verlag"},
                 {"Druckerei Weidemann", "Offset Nord"}),
        Language("French", {"Marguerite", "Odette", "Simone", "Yvonne", "Madeleine", "Berthe"},
                 {"Lucien", "Gaston", "Armand", "Emile", "Honore", "Marcel"},
                 {"Vasseur", "Delorme", "Lacombe", "Chevrier", "Berthelin", "Maillard", "Peyrol",
                  "Taillefer", "Duvernois", "Gaudry", "Montferrand", "Brassac"},
                 {}, {"Maison Claire", "Editions du Quai", "Librairie Saint-Roch"},
                 {"Imprimerie Vercel", "Atelier Lambert"}),
        Language("Italian", {"Lucia", "Teresa", "Elena", "Giovanna", "Rosa", "Bianca"},
                 {"Giuseppe", "Alberto", "Vittorio", "Carlo", "Enrico", "Luigi"},
                 {"Bellandi", "Ferraresi", "Montanari", "Castellucci", "Orsolini", "Tarantini",
                  "Saccardi", "Fabbrini", "Lombardelli", "Pascolini", "Vecchiato", "Bonaldi"},
                 {}, {"Edizioni del Portico", "Casa Editrice Aurora", "Libreria Fontanella"},
                 {"Tipografia Moderna", "Arti Grafiche Baldini"}),
        Language("Spanish", {"Carmen", "Dolores", "Pilar", "Mercedes", "Remedios", "Consuelo"},
                 {"Joaquin", "Ramon", "Ignacio", "Tomas", "Alfonso", "Anselmo"},
                 {"Arrieta", "Valdivieso", "Larrazabal", "Mendizabal", "Quintanilla", "Robledo",
                  "Villaseca", "Olmedo", "Cifuentes", "Barrientos", "Escobedo", "Ugarte"},
                 {}, {"Ediciones Albarran", "Editorial Mirador", "Libros del Puerto"},
                 {"Imprenta Soler", "Grafica Levante"}),
        Language("Portuguese", {"Maria", "Leonor", "Ines", "Beatriz", "Graca", "Helena"},
                 {"Joao", "Antonio", "Manuel", "Afonso", "Duarte", "Rui"},
                 {"Albuquerque", "Figueiredo", "Magalhaes", "Sequeira", "Tavares", "Vasconcelos",
                  "Carvalhal", "Pimentel", "Rebelo", "Meireles", "Bettencourt", "Lacerda"},
                 {}, {"Edicoes Atlantico", "Livraria Estrela"},
                 {"Tipografia Lusitana", "Grafica do Norte"}),
        Language("Dutch", {"Johanna", "Cornelia", "Geertruida", "Aaltje", "Maartje", "Wilhelmina"},
                 {"Hendrik", "Pieter", "Willem", "Jacobus", "Gerrit", "Klaas"},
                 {"van Leeuwen", "de Graaf", "Hoogendijk", "van Dalen", "Kuipers", "Zwanenburg",
                  "Terpstra", "Veldkamp", "Bakhuizen", "Noordhoek", "Wijnbergen", "Stapelkamp"},
                 {}, {"Uitgeverij De Molen", "Uitgeverij Noorderlicht"},
                 {"Drukkerij Heemskerk", "Drukkerij De Ster"}),
        Language("Swedish", {"Ingrid", "Elsa", "Karin", "Britta", "Signe", "Maj"},
                 {"Gunnar", "Sven", "Nils", "Axel", "Olof", "Erland"},
                 {"Bergstrand", "Ahlgren", "Sjoberg", "Norrby", "Wallin", "Engstrom", "Hedlund",
                  "Dahlberg", "Forsell", "Ekholm", "Granqvist", "Tornblad"},
                 {}, {"Norrsken Forlag", "Bokforlaget Ekbacken"},
                 {"Tryckeri Solna", "Ahlqvist Tryck"}),
        Language("Norwegian", {"Ragnhild", "Solveig", "Tordis", "Gudrun", "Sigrid", "Aslaug"},
                 {"Olav", "Einar", "Halvard", "Leif", "Trygve", "Knut"},
                 {"Haugland", "Brekke", "Solheim", "Fjeldstad", "Rustad", "Nygaard", "Lunde",
                  "Myhre", "Skjelbred", "Aasen", "Tveit", "Hovland"},
                 {}, {"Fjordlys Forlag", "Nordkapp Bokhus"},
                 {"Grafisk Vestland", "Trykkeri Bryggen"}),
        Language("Danish", {"Karen", "Inger", "Birthe", "Kirsten", "Grethe", "Lis"},
                 {"Poul", "Niels", "Jens", "Erik", "Mogens", "Aage"},
                 {"Kjaergaard", "Thygesen", "Ravnkilde", "Bundgaard", "Lykke", "Norgaard",
                  "Skovgaard", "Dalsgaard", "Brixen", "Hvidberg", "Overgaard", "Vestergaard"},
                 {}, {"Forlaget Lyngbo", "Strandvejens Forlag"},
                 {"Bogtrykkeriet Fyn", "Trykkeri Vestergade"}),
        Language("Finnish", {"Aino", "Helmi", "Lempi", "Kerttu", "Sirkka", "Tyyne"},
                 {"Eino", "Toivo", "Vaino", "Aarne", "Onni", "Veikko"},
                 {"Hakkarainen", "Lehtonen", "Salminen", "Kettunen", "Rautio", "Hirvonen",
                  "Peltola", "Nurmela", "Ojanen", "Kivela", "Tuominen", "Vartiainen"},
                 {}, {"Kustannus Revontuli", "Kirjapaja Koivu"},
                 {"Kirjapaino Lahti", "Painotalo Aalto"}),
        Language("Polish", {"Zofia", "Jadwiga", "Halina", "Irena", "Wanda", "Krystyna"},
                 {"Stanislaw", "Tadeusz", "Kazimierz", "Zbigniew", "Czeslaw", "Bronislaw"},
                 {"Jablonowski", "Kowalczyk", "Mazur", "Krawczyk", "Zajac", "Wieczorek", "Pawlak",
                  "Dudek", "Sikora", "Baran", "Michalak", "Grabowiecki"},
                 {"Jablonowska", "Kowalczyk", "Mazur", "Krawczyk", "Zajac", "Wieczorek", "Pawlak",
                  "Dudek", "Sikora", "Baran", "Michalak", "Grabowiecka"},
                 {"Wydawnictwo Wisla", "Oficyna Bursztyn"},
                 {"Drukarnia Pod Lipami", "Zaklad Graficzny Sowa"}),
        Language("Czech", {"Bozena", "Marie", "Ludmila", "Jarmila", "Vera", "Zdenka"},
                 {"Jaroslav", "Frantisek", "Vaclav", "Bohumil", "Miroslav", "Ladislav"},
                 {"Dvoracek", "Kratochvil", "Sedlacek", "Vesely", "Kucera", "Zelenka", "Hruby",
                  "Bartos", "Pokorny", "Kolar", "Machacek", "Vrana"},
                 {"Dvorackova", "Kratochvilova", "Sedlackova", "Vesela", "Kucerova", "Zelenkova",
                  "Hruba", "Bartosova", "Pokorna", "Kolarova", "Machackova", "Vranova"},
                 {"Nakladatelstvi Lipa", "Kniharna U Mostu"},
                 {"Tiskarna Vltava", "Knihtisk Horak a syn"}),
        Language("Hungarian", {"Erzsebet", "Ilona", "Katalin", "Margit", "Zsuzsanna", "Agnes"},
                 {"Laszlo", "Istvan", "Gyula", "Ferenc", "Zoltan", "Imre"},
                 {"Halasz", "Vadasz", "Somogyi", "Farkas", "Borbely", "Takacs", "Balogh", "Fodor",
                  "Orosz", "Bodnar", "Lengyel", "Kiraly"},
                 {}, {"Dunapart Kiado", "Gellert Konyvhaz"}, {"Nyomda Tabor", "Budai Grafika"}),
        Language("Greek", {"Eleni", "Maria", "Aikaterini", "Vasiliki", "Sofia", "Despina"},
                 {"Georgios", "Konstantinos", "Dimitrios", "Ioannis", "Nikolaos", "Panagiotis"},
                 {"Papadakis", "Stavridis", "Kalogeropoulos", "Mavridis", "Antonopoulos", "Vlachos",
                  "Zervas", "Karagiannis", "Demetriou", "Lazaridis", "Siderakis", "Galanos"},
                 {"Papadaki", "Stavridi", "Kalogeropoulou", "Mavridi", "Antonopoulou", "Vlachou",
                  "Zerva", "Karagianni", "Demetriou", "Lazaridi", "Sideraki", "Galanou"},
                 {"Ekdoseis Aigaio", "Vivliopoleio Akropolis"},
                 {"Typografeio Ermis", "Grafikes Technes Delta"}),
        Language("Russian", {"Anna", "Tatiana", "Lyudmila", "Vera", "Galina", "Zinaida"},
                 {"Nikolai", "Sergei", "Dmitri", "Konstantin", "Pavel", "Vasili"},
                 {"Orlov", "Sokolov", "Zaitsev", "Belyaev", "Gromov", "Pankratov", "Vorontsov",
                  "Polyakov", "Rybakov", "Shestakov", "Tikhomirov", "Zvyagintsev"},
                 {"Orlova", "Sokolova", "Zaitseva", "Belyaeva", "Gromova", "Pankratova",
                  "Vorontsova", "Polyakova", "Rybakova", "Shestakova", "Tikhomirova",
                  "Zvyagintseva"},
                 {"Izdatelstvo Raduga", "Knizhny Dom Sever"},
                 {"Tipografiya Zarya", "Pechatny Dvor Neva"}),
        Language("Japanese", {"Yoshiko", "Fumiko", "Michiko", "Keiko", "Haruko", "Sachiko"},
                 {"Kenji", "Hiroshi", "Takeshi", "Masao", "Shigeru", "Ichiro"},
                 {"Hoshino", "Kuroda", "Nishimura", "Okabe", "Matsuda", "Fujisawa", "Takeda",
                  "Hirano", "Morimoto", "Sakaguchi", "Ishikawa", "Yamaguchi"},
                 {}, {"Sakura Shobo", "Hoshizora Shobo"}, {"Tsukiji Insatsu", "Meiko Printing"}),
    };
}

} // namespace

// Searches the rows in order and returns a reference into the table, so nothing is copied and the
// result stays valid until the program ends. The comparison is exact and case-sensitive: "German"
// finds its row, while "german" or an empty text gets the fallback. The language field of the
// result is then "English" and not the text asked for, so a caller that needs to know whether a
// match was found can compare the two.
const SLanguageProfile& LanguageProfileOf(const QString& language) {
    // Built once, on the first call; the language guarantees that this also holds when several
    // threads make that call together. The vector is const and does not grow afterwards, which is
    // what keeps the returned references valid.
    static const std::vector<SLanguageProfile> profiles = MakeProfiles();
    for (const SLanguageProfile& profile : profiles)
        if (profile.language == language)
            return profile;
    // Needs a table with at least one row. Inserting a row before English would silently change
    // the fallback for languages that have no row.
    return profiles.front();
}
