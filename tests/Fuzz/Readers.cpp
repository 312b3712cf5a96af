/*
 * Lists the readers of outside data that the fuzzer can be pointed at, each with a name, a
 * function that makes sample inputs and a function that reads arbitrary bytes. The fuzzer picks
 * one by name, writes its samples into the corpus and then calls its read function once for each
 * input. Results are mostly thrown away: what counts is that the code gets through without a crash
 * or an unexpected exception. Several readers go on to merge, write or look up what they have
 * read, so that the code behind the parser is reached too. The servers, stores and downloads they
 * use are kept from one input to the next.
 */
#include "tests/Fuzz/Readers.h"
#include "tests/Fuzz/ReadersOfEvents.h"
#include "tests/Fuzz/ReadersOfLevels.h"
#include "tests/Fuzz/ReadersOfMessages.h"
#include "tests/Fuzz/ReadersOfTables.h"
#include "tests/Fuzz/ReadersOfTutorials.h"
#include "tests/Fuzz/ReadersOfVillage.h"

#include "Blimks/Store/Sales/FlashSale.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Data.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Csv.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "platform/Http/HttpServer.h"
#include "platform/Http/IHttpClient.h"
#include "platform/LiveOps/UserResources.h"
#include "platform/Peers/LocalServer.h"
#include "platform/Platform.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Encryption/Encryption.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/PlayerStore/CompressionClass.h"
#include "services/PlayerStore/PlayerFile.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/BlimksSaveService.h"
#include "services/Saves/LocalSaver.h"
#include "services/Saves/RecordMerge.h"
#include "tests/Support/FolderDownloads.h"
#include "tools/Developer/DeveloperTools.h"

namespace Vektal {

namespace {

using Samples = std::vector<std::string>;

// Takes each entry directly in the folder, without descending. A missing folder or an unreadable
// file throws, so samples are not lost unnoticed.
Samples ContentFiles(std::string_view folder) {
    Samples samples;
    for (const auto& file : std::filesystem::directory_iterator(Resources::ShareFolder() / "content" / folder)) {
        samples.push_back(Files::Read(file).value());
    }
    return samples;
}

// Written as text and converted, so that the sample is in the binary form that ReadLevel takes.
Samples LevelSamples() {
    const auto level = LevelText::Parse("start: R G\nr1: once R G=2\ncounter-attack: health=50 cover=30 attacks=1 R=1\n"
                                        "R G B 1 . . Y\n P T 2",
                                        "sample");
    return {LevelLoader::Instance()->TryToBytes(*level).value()};
}

void ReadLevel(std::string_view bytes) {
    // Bytes that the loader refuses end here. A level that loads is also validated and written
    // back, whatever faults it has, as a level can parse well and still upset the code that walks
    // through it.
    if (const auto level = LevelLoader::Instance()->TryLoad(bytes)) {
        std::ignore = FindLevelFault(*level, *BubbleDatabase::Instance());
        std::ignore = LevelLoader::Instance()->TryToBytes(*level);
    }
}

// One sample for each way that ReadPlayerFile takes its input: the encoded file and the bare JSON.
// Two default entries keep the list of levels from being empty.
Samples PlayerFileSamples() {
    PlayerClassData record;
    record.LevelProgress.resize(2);
    return {PlayerFile::Encode(record), ToJsonText(ToJson(record))};
}

/// As the whole file, and as the JSON within, which a fuzzer could never get past the checksum.
void ReadPlayerFile(std::string_view bytes) {
    // Only a runtime_error counts as a refusal. Others, such as the out_of_range of a bad index,
    // which is a logic_error, escape and end the fuzzer's run.
    try {
        PlayerFile::Decode(bytes);
    } catch (const std::runtime_error&) { // NOLINT(bugprone-empty-catch): that is how it refuses
    }
    // The input is compressed here so that the decompression succeeds and the fuzzer's changes
    // land in the JSON itself. A record that comes out must also survive being encoded.
    if (const auto record = CompressionClass::DecompressFromJson<PlayerClassData>(Gzip::Compress(bytes))) {
        PlayerFile::Encode(*record);
    }
}

std::string NewRecordText() {
    return ToJsonText(BlimksPlayerData::ForNewPlayer().ToJson());
}

// Merges what was read into a new player's record and writes the result, then merges it with
// itself, where both sides hold the same odd values. Without a record it does nothing.
void MergeAndWrite(const std::optional<BlimksPlayerData>& record) {
    if (record) {
        std::ignore = ToJsonText(MergePlayerData(BlimksPlayerData::ForNewPlayer(), *record).ToJson());
        std::ignore = MergePlayerData(*record, *record);
    }
}

void ReadCollectionRecord(std::string_view bytes) {
    // The same bytes are unpacked under each version, since the input has no room to name one.
    for (const char* version : {"0.1", "0.2", "0.3"}) {
        std::ignore = SaveEntry{version, std::string(bytes)}.Unpack();
    }
    MergeAndWrite(BlimksPlayerDataConversor::ConvertToBlimksPlayerData(bytes));
}

/// The live-ops resources, taken in as constants, and the flash sale that they may hold, as the store offers it and
/// draws what it grants.
void ReadRemoteConstants(std::string_view bytes) {
    if (const auto json = ParseJson(bytes)) {
        const UserResources resources = UserResources::FromJson(*json);
        // Comes before the sale is loaded, so the sale is read with the new constants in place.
        GameConstants::OnSwrveResourcesUpdated(resources);
        // There is a sale only if the resources hold one that can be loaded for the present time,
        // which is why the samples include one with dates a century apart.
        if (const auto sale = IAMSaleManager::LoadIAMFromLiveOps(resources, Clock::UtcNow())) {
            std::ignore = sale->IsAllowedToBeShown();
            std::ignore = sale->ProductId();
            SaleGoods::FromFlashSale(*sale).Roll(RewardDice());
        }
    }
}

/// The shipped resources, and a flash sale whose dates hold now.
Samples RemoteConstantSamples() {
    Samples samples = ContentFiles("live-ops/resources");
    samples.emplace_back(R"({"FLASH_SALE_IAM_1": {"isEnabled": "true", "startDate": "2000-01-01T00:00:00Z", )"
                         R"("endDate": "2100-01-01T00:00:00Z", "sku": "flashsale1", "coins": "2500", )"
                         R"("maxViewCount": "3", "maxPurchaseCount": "1", "RainbowBubble": "3"}})");
    return samples;
}

Samples RequestSamples() {
    Samples samples{"GET /prod/TOC.json",
                    "GET /storage/list?prefix=Production/",
                    "GET /pages/privacy",
                    "GET /storage/objects/Production/blimksConfigV4.json",
                    "GET /time/a?nocache=1",
                    "GET /prod/getconsenttranslations?lastUpdate=1&lang=de",
                    "POST /push push_key=a&user=b&message=c",
                    R"(POST /prod/userdb {"sdk":"1","app":"a","version":"1","data":"AAAA:AAAA"})"};
    // Signed now, as the store takes only requests of its time.
    const std::string now = std::to_string(Clock::UtcNow().ToUnixSeconds());
    // The doubled braces come out as single ones, so only the signature and the time are filled
    // in, and playerdata becomes an empty object. The time must be the very text that was signed.
    const std::string body = fmt::format(
        R"({{"signature":"{}","playerData":{{"time":"{}","playerId":"p","facebookId":"p","challengeId":"c","playerdata":{{}}}}}})",
        BlimksDynamoDB::GenerateSignature("p", now), now);
    // One body serves all seven operations, which makes fifteen samples with the eight above.
    for (const char* operation : {"SetPlayerData", "RemovePlayerData", "GetPlayerData", "GetMultiplePlayerDataFacebook",
                                  "SetChallengeScoreForPlayer", "GetChallengeTopNPlayers", "GivePlayerGifts"}) {
        samples.push_back(fmt::format("POST /players/{} {}", operation, body));
    }
    return samples;
}

// Created at the first request and then shared by ReadRequest and ReadHttpRequest, with a folder
// of its own within the profile.
LocalServer& FuzzedPeers() {
    static PerRun<std::optional<LocalServer>> server;
    if (!*server) {
        server->emplace(Files::DataFolder() / "Fuzzed");
    }
    return **server;
}

/// "METHOD PATH BODY".
void ReadRequest(std::string_view bytes) {
    auto words = Strings::Split(bytes, ' ');
    // Makes sure of a method and a path, empty if the input has too few words, and drops the words
    // of the body, which is cut from the bytes instead to keep its blanks.
    words.resize(2);
    // The 2 stands for the two blanks. For POST /push user=b the body starts at 4 + 5 + 2 = 11.
    // For a lone GET the sum is 5, past the end at 3, where substr would throw, hence the limit.
    const std::size_t bodyStart = std::min(bytes.size(), words[0].size() + words[1].size() + 2);
    FuzzedPeers().Handle({words[0], "http://blimks.invalid" + words[1], {}, std::string(bytes.substr(bodyStart))});
}

/// The samples above as a client writes them, and the odd ways of sending a body.
Samples HttpSamples() {
    Samples samples;
    for (const std::string& request : RequestSamples()) {
        const auto words = Strings::Split(request, ' ');
        // GET /prod/TOC.json has 18 characters, but the sum is 3 + 14 + 2 = 19. Limited to 18, it
        // gives an empty body and a Content-Length of 0.
        const std::string body = request.substr(std::min(request.size(), words[0].size() + words[1].size() + 2));
        samples.push_back(fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", words[0],
                                      words[1], body.size(), body));
    }
    samples.push_back("POST /push HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nuser=b\r\n0\r\n\r\n");
    samples.push_back("POST /push HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 6\r\n\r\nuser=b");
    samples.push_back(
        "POST /push HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=B\r\nContent-Length: 44\r\n\r\n"
        "--B\r\nContent-Disposition: form-data; name=a\r\n\r\nb\r\n--B--\r\n");
    samples.push_back("GET /prod/TOC.json HTTP/1.1\r\nHost: elsewhere\r\nRange: bytes=0-10,20-\r\n\r\n");
    // An upload of the events editor, under the designer's credential, with a name that tries to leave its folder.
    const std::string upload = "--B\r\nContent-Disposition: form-data; name=\"uploadedfiles\"; "
                               "filename=\"..%2F..%2FTable.json\"\r\n\r\n{}\r\n--B--\r\n";
    const std::string credential =
        Settings::GetString("eventsEditor.uploadUser") + ":" + Settings::GetString("eventsEditor.uploadPassword");
    // The upload goes in as an argument, so its own braces are not placeholders: they stay as they
    // are and form the uploaded file, an empty JSON object.
    samples.push_back(fmt::format("POST /games/blimks/upload?uploadedFiles=x HTTP/1.1\r\nAuthorization: Basic {}\r\n"
                                  "GameType: blimks-sandbox\r\nContent-Type: multipart/form-data; boundary=B\r\n"
                                  "Content-Length: {}\r\n\r\n{}",
                                  Crypto::ToBase64(credential), upload.size(), upload));
    return samples;
}

/// What a client sends to blimks-services, byte for byte, up to its answer.
void ReadHttpRequest(std::string_view bytes) {
    static PerRun<std::optional<HttpRouter>> router;
    // The router is built once. It passes the requests that it has parsed to the same server that
    // ReadRequest calls directly.
    if (!*router) {
        router->emplace(LocalServer::LargestBody,
                        [](const HttpRequest& request) { return FuzzedPeers().Handle(request); });
    }
    // The length is worked out separately, as a server must do on a partly received request, and
    // with the same limit on the body that the router was given.
    std::ignore = HttpServer::RequestLength(bytes, LocalServer::LargestBody);
    std::ignore = (*router)->Answer(bytes);
}

// The handmade sample brings in what shipped files may lack: a huge number, lists in brackets, and
// an anchor with an alias to it. The shipped settings follow.
Samples SettingsSamples() {
    Samples samples{
        "standIns: { slowSeconds: 1e30, modes: [ads=down, store=slow] }\nshared: &a {x: [1, 2]}\nagain: *a\n"};
    for (const std::string& path : Resources::List("Settings", ".yaml")) {
        samples.push_back(Resources::ReadText(path).value());
    }
    return samples;
}

/// As the player's own settings.yaml.
void ReadSettings(std::string_view bytes) {
    // A DataError is the one accepted way to refuse. Anything else that is thrown goes on to the
    // fuzzer.
    try {
        std::ignore = Settings::Parse(bytes, "settings.yaml");
    } catch (const DataError&) { // NOLINT(bugprone-empty-catch): that is how it refuses
    }
}

// The three rows cover a name with a blank, a name that climbs out of the folder with a negative
// date and no address, and a repeat of the first name with nothing else.
Samples TocSamples() {
    return {R"({"TOC":[{"fileName":"a b.csv","lastModifiedOn":1700000000,"VersionedCDNURL":"http://x/a"},)"
            R"({"fileName":"../a","lastModifiedOn":-1},{"fileName":"a b.csv"}]})"};
}

void ReadToc(std::string_view bytes) {
    const Files::Path folder = DownloadCache::Directory();
    // A document that cannot be parsed counts as an empty table, which leaves the loop nothing to
    // check.
    const Manifest manifest = FirebaseHelper::ParseTocDocument(bytes).value_or(TocResponse()).ToManifest();
    for (const auto& [name, row] : manifest) {
        // The comparison is made on the text of the paths, so no file has to exist. Were ../a
        // simply joined to the folder, the normalised path would have the folder's own parent as
        // its parent, and the check would throw.
        if (DownloadCache::PathOf(name).lexically_normal().parent_path() != folder.lexically_normal()) {
            throw std::logic_error("a listed name leads out of the downloads folder");
        }
    }
}

/// Gives one answer to every request, at once.
class OneAnswer : public IHttpClient {
public:
    explicit OneAnswer(std::string_view body) : m_answer(HttpResponse::Answer(HttpStatus::Ok, std::string(body))) {}

    // Awaits nothing, so a caller that blocks on Result() is not kept waiting for a network.
    Task<HttpResponse> Send(HttpRequest /*request*/) override { co_return m_answer; }
    HttpResponse SendBlocking(const HttpRequest& /*request*/) override { return m_answer; }

private:
    HttpResponse m_answer;
};

Samples PlayerStoreAnswerSamples() {
    // Signs for player p at time 1, the same id that ReadPlayerStoreAnswer asks for, so that the
    // signature fits the question.
    const auto signedAnswer = [](const Json& playerData) {
        return ToJsonText(
            {{"time", "1"}, {"signature", BlimksDynamoDB::GenerateSignature("p", "1")}, {"playerData", playerData}});
    };
    return {signedAnswer(BlimksPlayerData::ForNewPlayer().ToJson()),
            signedAnswer(Json::array({Json::object({{"playerData", NewRecordText()}})})),
            R"({"errorMessage":"404"})",
            R"({"result":"ok","playerRank":1,"playerScore":2,"totalCrowns":3})",
            R"({"players":[{"playerId":"p","facebookid":"f","playerRank":1,"playerScore":2,"crownCount":3}]})",
            R"({"gifts":[{"description":"d","analyticsCode":"c","gift":{"unit":"coins","quantity":5}}]})"};
}

/// As the answer to each of the client's calls.
void ReadPlayerStoreAnswer(std::string_view bytes) {
    // Must come before the calls below, so that each of them is answered with the input and none
    // goes out to a network.
    Platform::ReplaceHttp(std::make_unique<OneAnswer>(bytes));
    // Created only once, at the first input. SavePlayer below sends this service's record.
    if (BlimksSaveService::Instance() == nullptr) {
        BlimksSaveService::CreateInstance();
    }
    BlimksDynamoDB& store = *BlimksDynamoDB::Instance();
    // Only this answer is followed further, into the merge. For the other calls it is enough that
    // they take the bytes, whether or not these suit the question.
    MergeAndWrite(store.LoadPlayerById("p").Result().playerData);
    store.LoadPlayerByFacebookId("p").Result();
    store.SavePlayer(BlimksSaveService::Record()).Result();
    store.DeletePlayerById("p").Result();
    store.GetChallengeTopNPlayers("c").Result();
    store.GetChallengeRankForPlayer("c", "p").Result();
    store.SetChallengeScoreForPlayer("c", "p", "n", "f", 1).Result();
    store.GetGiftsForPlayer("p").Result();
    store.GiveGiftsToPlayer("p", {}).Result();
    store.GetInboxForPlayer("p").Result();
    store.AnswerInboxMessage("p", "m", true).Result();
}

/// The cloud player store's list of servers, as downloaded, encrypted and as the plain text within, and then the
/// address of each endpoint on each server, and each server's game code, looked up as the client looks them up.
void ReadPlayerStoreServers(std::string_view bytes) {
    static PerRun<FolderDownloads> downloads;
    if (BlimksSaveService::Instance() == nullptr) {
        BlimksSaveService::CreateInstance();
    }
    BlimksDynamoDB& store = *BlimksDynamoDB::Instance();
    const std::string name = BlimksDynamoDB::ServersConfigName;
    // Encrypted first, so that the fuzzer's bytes turn up as the plain text after decryption, then
    // as they are, where the decryption itself has to cope with them.
    for (const std::string& text : {Encryption::Encrypt(bytes), std::string(bytes)}) {
        store.Init(*downloads);
        // Removes the file of the round before, so that the store starts with no list. The new one
        // is written before the event that reports its download, as a listener may read it at
        // once.
        Files::Delete(FolderDownloads::PathOf(name));
        downloads->InitializedEvent.Invoke();
        Files::Write(FolderDownloads::PathOf(name), text);
        downloads->DownloadResultEvent.Invoke(name, true);
        // Goes through every combination, as a damaged list may lack an entry for just one of
        // them.
        for (const auto server : EnumValues<BlimksDynamoDBServer>()) {
            std::ignore = store.GetGameCode(server);
            for (const auto endpoint : EnumValues<BlimksDynamoDBEndpoint>()) {
                for (const auto mode : EnumValues<BlimksDynamoDBServerMode>()) {
                    std::ignore = store.GetEndpointUrl(endpoint, server, mode);
                }
            }
        }
    }
}

} // namespace

// The list is built once and never changes, which matters because the fuzzer keeps a pointer to
// the entry it has chosen. Names must differ: its search does not stop at the first match, so a
// later entry would hide an earlier one of the same name.
const std::vector<OutsideReader>& OutsideReaders() {
    static const std::vector<OutsideReader> readers = [] {
        // The fuzzer asks for this list before it makes its engine, so the entries written out
        // here hold functions and do no work yet. Samples that need the game's files are read only
        // when their function is called.
        std::vector<OutsideReader> all{
            {"level", LevelSamples, ReadLevel},
            LevelTextReader(),
            LevelPlayReader(),
            PricesReader(),
            LocationConfigReader(),
            PlacementsReader(),
            FriendRecordReader(),
            TutorialTableReader(),
            SeasonalEventsReader(),
            ChooseOneEventReader(),
            DeeplinkReader(),
            MessageActionReader(),
            {"player-file", PlayerFileSamples, ReadPlayerFile},
            {"collection-record", [] { return Samples{NewRecordText(), R"({"version":"2.1.0","coins":5})"}; },
             ReadCollectionRecord},
            {"remote-constants", RemoteConstantSamples, ReadRemoteConstants},
            {"csv", [] { return Samples{"Key,English\r\nA,\"x, \"\"y\"\"\nz\"\n"}; },
             [](std::string_view bytes) { Csv::Parse(bytes); }},
            {"requests", RequestSamples, ReadRequest},
            {"table-of-contents", TocSamples, ReadToc},
            {"player-store-answers", PlayerStoreAnswerSamples, ReadPlayerStoreAnswer},
            {"player-store-servers",
             [] {
                 // Stays inside the lambda so that the file is not read while the list is being
                 // built.
                 return Samples{Files::Read(Resources::ShareFolder() / "content/tables/blimksConfigV4.json").value()};
             },
             ReadPlayerStoreServers},
            {"http-requests", HttpSamples, ReadHttpRequest},
            {"settings", SettingsSamples, ReadSettings},
            {"backup-export", [] { return Samples{"\"a\",\"b\"\na\n\nc,\n"}; },
             [](std::string_view bytes) { BackupExport().Read(bytes); }},
        };
        // The table readers come as a list of their own and are moved to the end.
        std::ranges::move(TableReaders(), std::back_inserter(all));
        return all;
    }();
    return readers;
}

} // namespace Vektal
