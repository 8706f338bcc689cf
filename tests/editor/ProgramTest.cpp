// The program file: its build-level signature is stored in it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

TEST(ProgramTest, BinaryHoldsTheBuildLevelSignature) {
    std::ifstream in(std::string(QX_BINARY_DIR) + "/qx", std::ios::binary);
    ASSERT_TRUE(in) << "build/qx is built before the tests";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(std::string("@#Quorvane:1.9.8a#@Text Editor") + '\0'), std::string::npos);
}
