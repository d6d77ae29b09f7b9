/*
 * Runs Download against temporary files, a loopback HTTP server and addresses that have to fail.
 * Results are compared as optionals, so an empty success stays apart from a failure.
 */
#include "runtime/download/download.h"

#include <gtest/gtest.h>

#include "runtime/core/tests/temp_folder.h"
#include "runtime/download/tests/local_http_server.h"

namespace {

using rt::testing::HttpReply;
using rt::testing::LocalHttpServer;

TEST(DownloadTest, FileAddressesGiveTheFilesBytes) {
    rt::testing::TempFolder dir;
    // The length is given because a plain literal would end at the zero byte: 6 for the first
    // line, 12 for the second, then the zero and one byte above 127 make 20.
    const std::string bytes("1.68\r\nzweite Zeile\0\xE4", 20);
    dir.Write("Version.txt", bytes);
    EXPECT_EQ(rt::Download("file://" + dir.Path() + "Version.txt"), bytes);
    EXPECT_EQ(rt::Download("file://" + dir.Path() + "fehlt.txt"), std::nullopt);
}

TEST(DownloadTest, OnlyASuccessfulAnswerWithinTheLimitCounts) {
    const std::string big(100, 'x');
    // /fehlt.txt is left out on purpose of the cases below, which expect the server's 404 to give
    // nothing.
    LocalHttpServer server({{"/v.txt", {200, "1.67\r\n", ""}},
                            {"/leer.txt", {200, "", ""}},
                            {"/gross.txt", {200, big, ""}},
                            {"/kaputt.txt", {500, "1.67", ""}},
                            {"/weiter.txt", {302, "", "Location: /v.txt\r\n"}},
                            {"/datei.txt", {302, "", "Location: file:///etc/hostname\r\n"}}});
    rt::DownloadLimits limits;
    // Exactly the length of big: a body that just reaches the limit still passes, and at 99 the
    // same body fails.
    limits.maxBytes = 100;
    struct Case {
        const char* path;
        std::optional<std::string> bytes;
    } cases[] = {
        {"/v.txt", "1.67\r\n"},        {"/leer.txt", ""},
        {"/gross.txt", big},           {"/fehlt.txt", std::nullopt},
        {"/kaputt.txt", std::nullopt}, {"/weiter.txt", "1.67\r\n"},
        {"/datei.txt", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::Download(server.Url(c.path), limits), c.bytes) << c.path;
    limits.maxBytes = 99;
    EXPECT_EQ(rt::Download(server.Url("/gross.txt"), limits), std::nullopt);
}

TEST(DownloadTest, OtherSchemesAndUnreachableAddressesFail) {
    std::string closedPort;
    {
        // The destructor closes the listener at the end of this block, so the address kept in
        // closedPort leads to a port this server no longer serves.
        LocalHttpServer gone({});
        closedPort = gone.Url("/v.txt");
    }
    for (const std::string& url :
         {std::string("ftp://127.0.0.1/v.txt"), std::string("dict://127.0.0.1/x"),
          std::string("gopher://127.0.0.1/"), std::string("kein Netz"), std::string(""), closedPort})
        EXPECT_EQ(rt::Download(url), std::nullopt) << url;
}

}  // namespace
